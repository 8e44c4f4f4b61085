/*
 * Maps progress onto simple polynomial curves, with the end pinned to 1 ahead of any rounding.
 */
#include "engine/core/Easing.h"

namespace engine {

namespace {

float backIn(float t) {
    constexpr float kOvershoot = 1.7f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

}  // namespace

float applyEase(Ease ease, float t) {
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::kLinear: return t;
        case Ease::kIn: return t * t;
        case Ease::kOut: return t * (2 - t);
        case Ease::kInOut: return t * t * (3 - 2 * t);
        // Runs backIn() backwards: at 0.5 it gives -0.0875, so the result is 1.0875.
        case Ease::kBackOut: return 1 - backIn(1 - t);
    }
    return t;
}

}  // namespace engine
