/*
 * Turns a missile row, given as a bit mask, into lane positions, and builds the looping skeletons
 * that fall down them. falling() creates the node and its moving box, then hands both to arm(),
 * which sets the collision masks and the tags. Smoke and fire are a separate step that the caller
 * adds with addExhaust().
 */
#include "view/battle/boss/Projectiles.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Particles.h"
#include "view/battle/BattleEffects.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/world/ObjectTags.h"

using namespace engine;

namespace projectile {
namespace {

constexpr float kFallSpeed = 1200;
constexpr float kStartAboveScreen = 200;
constexpr float kFallingBodyLength = 180;

}  // namespace

std::vector<float> lanesOf(int row) {
    std::vector<float> lanes;
    for (int lane = 0; lane < kMissileLaneCount; ++lane) {
        // Bit 0 stands for lane 0, so row 5 (binary 101) gives lanes 0 and 2 in that order, and
        // row 0 gives an empty list.
        if (!(row & (1 << lane))) continue;
        lanes.push_back(battle().getMissilePosition(lane));
        engine::log("PX : %f", lanes.back());
    }
    return lanes;
}

void arm(Node* node, const RefPtr<PhysicsBody>& body, PhysicsBody::Mask kind, int bodyTag) {
    body->setMasks(kind, category::kNone, category::kHero);
    body->setTag(bodyTag);
    body->setGravityEnabled(false);
    node->setAttachment(body);
    node->setTag(tag::kProjectile);
}

RefPtr<SkeletonNode> falling(const char* skeleton, float x, float width, int bodyTag) {
    auto node = SkeletonNode::looping(skeleton, effects::kWait);
    node->setAnchor(anchor::kCentre);
    node->setPosition(x, windowSize().height + kStartAboveScreen);
    const auto body = PhysicsBody::box({width, kFallingBodyLength});
    body->setOffset(kTail);
    body->setVelocity({0, -kFallSpeed});
    arm(node, body, category::kMonster, bodyTag);
    return node;
}

void addExhaust(Node* node, float rotation) {
    for (const char* recipe : {"Smoke.plist", "Fire.plist"}) {
        effects::place(node, Particles::create(recipe), kTail)->setRotation(rotation);
    }
}

}  // namespace projectile
