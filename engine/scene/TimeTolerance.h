#pragma once

namespace engine {

/// In floating point sixty steps of 1/60 s fall a hair short of one second; a time this near counts as reached.
inline constexpr double kTimeTolerance = 1e-5;

}  // namespace engine
