#include "engine/skeleton/Timeline.h"

#include <algorithm>

#include "engine/core/Easing.h"

namespace engine {

namespace {

// The baker's contact sheets use the same curves.
float bend(Timeline::Curve curve, float t) {
    using enum Timeline::Curve;
    switch (curve) {
        case kLinear: return t;
        case kSmooth: return applyEase(Ease::kInOut, t);
        case kIn: return applyEase(Ease::kIn, t);
        case kOut: return applyEase(Ease::kOut, t);
        case kBack: return applyEase(Ease::kBackOut, t);
        case kStep: return 0;
    }
    return t;
}

}  // namespace

float Timeline::valueAt(float progress) const {
    // A whole number of cycles is the end of the keys, not their start: that is the pose a finished one-shot keeps.
    float time = progress * cycles + phase;
    time -= std::max(0.f, std::ceil(time) - 1);

    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& before = *std::prev(next);
    if (next == keys.end()) return before.value;
    return std::lerp(before.value, next->value, bend(next->curve, (time - before.time) / (next->time - before.time)));
}

void Timeline::apply(float progress, const BonePose& rest, BonePose& pose) const {
    const float value = valueAt(progress);
    switch (channel) {
        case Channel::kX: pose.position.x = rest.position.x + value; break;
        case Channel::kY: pose.position.y = rest.position.y + value; break;
        case Channel::kRotation: pose.rotation = rest.rotation + value; break;
        case Channel::kScaleX: pose.scale.x = rest.scale.x * value; break;
        case Channel::kScaleY: pose.scale.y = rest.scale.y * value; break;
        case Channel::kAlpha: pose.alpha = value; break;
    }
}

}  // namespace engine
