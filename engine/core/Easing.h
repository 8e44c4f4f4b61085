#pragma once

namespace engine {

enum class Ease { kLinear, kIn, kOut, kInOut, kBackIn, kBackOut, kElasticOut, kBounceOut };

/// Bends the progress `t` (0 to 1). The back and elastic curves overshoot on the way; all end at exactly 1.
float applyEase(Ease ease, float t);

}  // namespace engine
