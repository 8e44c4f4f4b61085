#pragma once

#include <string_view>

#include "engine/skeleton/SkeletonNode.h"

/// The short animations that the world shows where something happens.
namespace effect {

/// The animation that an effect or object plays once, and the one that it idles in.
inline constexpr char kIn[] = "EffectIn";
inline constexpr char kWait[] = "EffectWait";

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

}  // namespace effect
