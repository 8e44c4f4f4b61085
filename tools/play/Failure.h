#pragma once

#include <stdexcept>

namespace play {

/// Thrown by whatever finds that the game does not do what a scenario or a test expects.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace play
