#pragma once

#include <cstdint>

namespace engine {

/// The game's wall clock. It is the system's, unless a tool or a test has made it follow the game's steps.
/// Any thread may read it.
class Clock {
public:
    /// Unix time.
    static int64_t seconds();
    static int64_t microseconds();

    /// From now on the clock starts at `unixSeconds` and moves only by advance(), which the director calls each step.
    static void simulate(int64_t unixSeconds);
    /// Does nothing to the system's time.
    static void advance(double seconds);
};

}  // namespace engine
