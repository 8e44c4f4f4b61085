#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// A bone's place on its parent.
struct BonePose {
    Vec2 position{0.f, 0.f};
    float rotation = 0;
    Vec2 scale{1.f, 1.f};
    float alpha = 1;
};

/// The keyed course of one channel of one bone through an animation.
struct Timeline {
    /// Position and rotation add to the bone's rest pose, scale multiplies it and alpha replaces it.
    enum class Channel { kX, kY, kRotation, kScaleX, kScaleY, kAlpha };
    enum class Curve { kLinear, kSmooth, kIn, kOut, kBack, kStep };
    struct Key {
        float time;  ///< from 0 to 1
        float value;
        Curve curve;  ///< of the way from the key before to this one
    };

    /// `progress` runs from 0 to 1 over the animation.
    float valueAt(float progress) const;
    void apply(float progress, const BonePose& rest, BonePose& pose) const;

    size_t bone = 0;
    Channel channel = Channel::kX;
    float cycles = 1;       ///< how often the keys run in one animation
    float phase = 0;        ///< where in the keys the animation starts
    std::vector<Key> keys;  ///< at least one, in order of time
};

}  // namespace engine
