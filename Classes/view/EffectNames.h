#pragma once

namespace effects {
/// By convention a skeleton plays kIn once and loops kWait.
inline constexpr char kIn[] = "EffectIn";
inline constexpr char kWait[] = "EffectWait";
}  // namespace effects
