#pragma once

#include <algorithm>

namespace engine {

/// How far a held key tilts the device, in g.
inline constexpr float kFullKeyTilt = 0.25f;

/// The tilt one step later, with the left key (-1), the right key (1) or neither (0) held. Letting go or turning round
/// answers faster than leaning in, which makes small corrections easy.
inline float easeTilt(float tilt, int key) {
    constexpr float kGainPerStep = kFullKeyTilt / 7;
    constexpr float kReturnPerStep = kFullKeyTilt / 3;
    const float change = kFullKeyTilt * static_cast<float>(key) - tilt;
    const float limit = change * tilt < 0 ? kReturnPerStep : kGainPerStep;
    return tilt + std::clamp(change, -limit, limit);
}

}  // namespace engine
