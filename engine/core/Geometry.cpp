/*
 * Works out rectangle overlaps, 2D transforms and colour blends as plain values. In a transform, a
 * and b hold the image of the x axis, c and d that of the y axis.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::overlap(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Rectangles that lie apart get size 0, not a negative one: spans 0 to 2 and 5 to 6 give 2 -
    // 5, raised to 0.
    return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
            std::max(0.f, std::min(top(), other.top()) - bottom)};
}

Affine Affine::of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    const float sine = std::sin(degrees * kRadiansPerDegree);
    // Positive degrees turn clockwise with y pointing up: at 90 the x axis points down.
    return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, position.x, position.y};
}

Rect Affine::apply(const Rect& rect) const {
    // The upright box around the transformed rectangle: 2 by 1 turned by 90 degrees becomes 1 by
    // 2.
    const Size size{std::abs(a * rect.width) + std::abs(c * rect.height),
                    std::abs(b * rect.width) + std::abs(d * rect.height)};
    return Rect::around(apply(rect.centre()), size);
}

Affine Affine::inverse() const {
    constexpr float kFarAway = -1e9f;
    const float determinant = a * d - b * c;
    // A scale of 0 cannot be undone, so every point is sent far away, where it should meet no
    // ordinary rectangle.
    if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

Color Color::mix(Color from, Color to, float t) {
    const auto channel = [t](float a, float b) {
        // The added half makes the cast round: midway from 0 to 255 gives 128. The clamp covers a
        // t outside 0 to 1.
        return static_cast<uint8_t>(std::clamp(a + (b - a) * t + 0.5f, 0.f, 255.f));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace engine
