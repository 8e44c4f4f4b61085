#include "engine/core/Easing.h"

#include "engine/core/Geometry.h"

namespace engine {

namespace {

float backIn(float t) {
    constexpr float kOvershoot = 1.7f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float elasticOut(float t) {
    constexpr float kSwings = 3.25f;
    constexpr float kDamping = 7;
    return 1 - std::exp(-kDamping * t) * std::cos(2 * kPi * kSwings * t);
}

float bounceOut(float t) {
    constexpr float kQuarterTurns = 5;  // one fall and two bounces
    return 1 - (1 - t) * (1 - t) * std::abs(std::cos(kQuarterTurns * kPi / 2 * t * t));
}

}  // namespace

float applyEase(Ease ease, float t) {
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::kLinear: return t;
        case Ease::kIn: return t * t;
        case Ease::kOut: return t * (2 - t);
        case Ease::kInOut: return t * t * (3 - 2 * t);
        case Ease::kBackIn: return backIn(t);
        case Ease::kBackOut: return 1 - backIn(1 - t);
        case Ease::kElasticOut: return elasticOut(t);
        case Ease::kBounceOut: return bounceOut(t);
    }
    return t;
}

}  // namespace engine
