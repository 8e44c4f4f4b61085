#pragma once

#include <initializer_list>

#include "engine/skeleton/SkeletonNode.h"
#include "view/EffectNames.h"

/// Passing effects, in the world and over the running scene.
namespace effects {

// Skeletons that several parts of a run show.
inline constexpr char kRedEdges[] = "BOSSfrantic";
inline constexpr char kMonsterDeath[] = "monsterdead";

/// Adds `node` to `parent` at `position` and hands it back.
template <typename T>
T* place(engine::Node* parent, const engine::RefPtr<T>& node, engine::Vec2 position, int z = 0) {
    node->setPosition(position);
    return parent->add(node, z);
}

inline engine::SkeletonNode* play(engine::Node* parent, std::string_view skeleton, std::string_view animation,
                                  engine::Vec2 position, int z = 0) {
    return place(parent, engine::SkeletonNode::playing(skeleton, animation), position, z);
}

inline engine::SkeletonNode* loop(engine::Node* parent, std::string_view skeleton, std::string_view animation,
                                  engine::Vec2 position, int z = 0) {
    return place(parent, engine::SkeletonNode::looping(skeleton, animation), position, z);
}

/// Removes `node` after a delay that runs on `clock`, and so stands still while that is paused.
void removeAfter(engine::Node* clock, float seconds, engine::Node* node);
void removeAfter(float seconds, engine::Node* node);
/// Hides a one-shot effect when its animation is over, and removes it a second later on the scene's time.
void dismissWhenDone(engine::SkeletonNode* node);
/// Plays an object's one-shot animation, if the object is a skeleton.
void trigger(engine::Node* object);

/// A playing skeleton at the window's centre, not yet added to anything.
engine::RefPtr<engine::SkeletonNode> centred(const char* skeleton, const char* animation, bool loop);
/// Adds `effect` to the running scene, and removes it after that many seconds of the scene's own time.
void showFor(float seconds, engine::Node* effect, int z);
/// Plays the skeletons once, each above the one before, on a layer that stays for `seconds`.
void showOverlay(std::initializer_list<const char*> skeletons, int z, float seconds);
/// Has the HUD show the tip of a card or shop prop. A `time` above 59 counts frames, a lower one seconds.
void showTip(int id, int time);

}  // namespace effects
