#pragma once

#include <vector>

#include "engine/physics/PhysicsBody.h"
#include "engine/skeleton/SkeletonNode.h"

/// What the missile rain and the bosses' projectiles have in common. All of them touch the hero and nothing else.
namespace projectile {

inline constexpr char kMissile[] = "PropMissile";
inline constexpr char kMeteorite[] = "meteorite";
/// Where smoke and fire leave a projectile that points down.
inline constexpr engine::Vec2 kTail{0, 60};
/// The body tag of whatever a boss throws.
inline constexpr int kBossBodyTag = 3021;
/// The rain and the boss's frenzy drop a row this often, in seconds.
inline constexpr float kRowInterval = 0.155f;

/// The x of every lane whose bit is set in `row`.
std::vector<float> lanesOf(int row);
/// Makes `node` hurt the hero through `body`.
void arm(engine::Node* node, const engine::RefPtr<engine::PhysicsBody>& body, engine::PhysicsBody::Mask kind,
         int bodyTag);
/// A projectile that falls down the lane at `x` from above the screen.
engine::RefPtr<engine::SkeletonNode> falling(const char* skeleton, float x, float width, int bodyTag);
/// Adds smoke and fire, turned by `rotation` degrees.
void addExhaust(engine::Node* node, float rotation = 0);

}  // namespace projectile
