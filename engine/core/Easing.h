#pragma once

namespace engine {

enum class Ease { kLinear, kIn, kOut, kInOut, kBackOut };

/// Bends the progress `t` (0 to 1). kBackOut overshoots on the way; all end at exactly 1.
float applyEase(Ease ease, float t);

}  // namespace engine
