#pragma once

#include <initializer_list>

#include "engine/skeleton/SkeletonNode.h"

/// Passing effects over the running scene.
namespace effects {

/// By convention an effect plays kIn once and loops kWait.
inline constexpr char kIn[] = "EffectIn";
inline constexpr char kWait[] = "EffectWait";

/// A playing skeleton at the window's centre, not yet added to anything.
engine::RefPtr<engine::SkeletonNode> centred(const char* skeleton, const char* animation, bool loop);
/// Adds `effect` to the running scene, and removes it after that many seconds of the scene's own time.
void showFor(float seconds, engine::Node* effect, int z);
/// Plays the skeletons once, each above the one before, on a layer that stays for `seconds`.
void showOverlay(std::initializer_list<const char*> skeletons, int z, float seconds);
/// Has the HUD show the tip of a card or shop prop. A `time` above 59 counts frames, a lower one seconds.
void showTip(int id, int time);

}  // namespace effects
