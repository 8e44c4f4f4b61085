// What the red cards and the deer do to the ladder world, and the screen shakes.
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "util/Function.h"
#include "view/battle/BattleEffects.h"
#include "view/battle/BattleScene.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/hero/Hero.h"
#include "view/battle/world/LadderLayer.h"
#include "view/battle/world/ObjectBodies.h"
#include "view/battle/world/ObjectTags.h"

using namespace engine;

namespace {

// Carries out the skills that strike or gather the objects of the ladder world, and shakes the
// running battle scene. The strikes filter m_ladderVector by tag and position and pass what
// remains to handleCollide with a striker id, while damage to the boss goes through
// battle().beAttackFromHero. An InvincibleScope surrounds the collision calls that hit monsters.
// Loops that call handleCollide walk a copy of the vector, so a change to it during a collision
// cannot invalidate the iteration.
constexpr float kFireBallFlight = 0.1f;
constexpr float kBigGunReachToBoss = 200;
constexpr float kWideGunHalfWidth = 120;
constexpr float kNarrowGunHalfWidth = 80;
/// The striker id under which the kill-all card hits.
constexpr int kKillAllStriker = card::kRedSun;
constexpr int kSunDamage = 1;

struct Shake {
    int jolts;
    float strength;
};
// With two half jolts of 0.02 s each, 14 jolts take 0.56 s; the rest and the settling bring the
// whole to 1.16 s.
constexpr Shake kLongShake{14, 4};
constexpr Shake kShortShake{10, 2};
constexpr float kHalfJolt = 0.02f;
constexpr float kRestAfterShake = 0.5f;
constexpr float kSettleSeconds = 0.1f;

/// Keeps the hero invincible while a skill hands monsters to the collision handler.
class InvincibleScope {
public:
    InvincibleScope() { battle().setHeroInvicibleState(true); }
    ~InvincibleScope() { battle().setHeroInvicibleState(m_before); }
    InvincibleScope(const InvincibleScope&) = delete;
    InvincibleScope& operator=(const InvincibleScope&) = delete;

private:
    // Member initializers run before the constructor's body, so this holds the state from before
    // the scope. A nested scope therefore restores true, and the outermost one restores the hero's
    // own state.
    bool m_before = battle().getHeroInvicibleState();
};

// Judges the height alone: the bottom edge counts as on screen, the top edge does not.
bool isOnScreen(Vec2 world) {
    return world.y >= 0 && world.y < windowSize().height;
}

/// The middle of an object's picture, in window coordinates.
Vec2 worldOriginOf(const Node* node) {
    return node->toWorld({0, 0});
}

bool isSkillTarget(const Node* node) {
    return tag::isInMonsterRange(node->getTag()) && !tag::isIndestructible(node->getTag());
}

bool isGatheredBySun(int objectTag) {
    return tag::isCoin(objectTag) || tag::isPlaymate(objectTag) || objectTag == tag::kBombCoin ||
           objectTag == tag::kPulledBombCoin || objectTag == tag::kPulledPickup;
}

float bigGunHalfWidth(int cardId) {
    return cardId == card::kRedBigGun ? kWideGunHalfWidth : cardId == card::kRedBigGunToo ? kNarrowGunHalfWidth : 0;
}

void hitBossWithRedCard() {
    battle().beAttackFromHero(battle().getRedCardDamage());
}

/// From -6 to 7.
float shakeOffset() {
    // Draws up to 7 stand as they are and higher ones turn negative: 13 gives 7 - 13 = -6.
    const int drawn = Function::draw(14);
    return static_cast<float>(drawn > 7 ? 7 - drawn : drawn);
}

void jolt(Node* node, Vec2 offset) {
    node->run(act::sequence({act::moveBy(kHalfJolt, offset), act::moveBy(kHalfJolt, -offset)}));
}

void shakeScene(Shake shake) {
    BattleScene* scene = BattleScene::running();
    if (!scene) return;
    // The offset is drawn inside the call, so each repetition gets a new one.
    const auto joltOnce = act::call([scene, shake] {
        jolt(scene, Vec2{shakeOffset(), shakeOffset()} * shake.strength);
    });
    // The delay lasts as long as one jolt, so a jolt ends before the next begins. The closing move
    // is absolute and leaves the scene exactly at the origin.
    scene->run(act::sequence({act::repeat(act::sequence({joltOnce, act::delay(2 * kHalfJolt)}), shake.jolts),
                              act::delay(kRestAfterShake), act::moveTo(kSettleSeconds, {0, 0})}));
}

}  // namespace

void LadderLayer::fireBall() {
    // The callback below captures this reference, which keeps the node alive during the flight.
    const RefPtr<Node> monster = nearestMonster();
    // The boss gets a ball of its own, with or without a monster in reach, so one call can lower
    // the fire count by two.
    if (battle().getGameMod() == gamemode::kBoss) throwFireBall(battle().getBossPosition(), hitBossWithRedCard);
    if (!monster) return;

    engine::log("MM : x : %f y: %f", monster->getPositionX(), monster->getPositionY());
    throwFireBall(getLadderPoint(monster->getPosition()), [this, monster] {
        // Opened on arrival, so the hero is invincible during the collision call and not during
        // the flight.
        const InvincibleScope invincible;
        handleCollide(monster, card::kRedFireBall);
    });
}

Node* LadderLayer::nearestMonster() const {
    const Vec2 hero = getHero()->getPosition();
    Node* nearest = nullptr;
    for (Node* node : m_ladderVector) {
        if (!isSkillTarget(node) || tag::isBoss(node->getTag()) || !isOnScreen(node->getWorldPosition())) continue;
        if (!nearest || distance(node->getWorldPosition(), hero) < distance(nearest->getWorldPosition(), hero)) {
            nearest = node;
        }
    }
    return nearest;
}

void LadderLayer::throwFireBall(Vec2 target, std::function<void()> onArrival) {
    effects::loop(this, "finfunnel", "EffectWait_Shoot", getHero()->getPosition())
        ->run(
            act::sequence({act::moveTo(kFireBallFlight, target), act::call(std::move(onArrival)), act::removeSelf()}));
    battle().setFireCount(battle().getFireCount() - 1);
}

void LadderLayer::bigGun() {
    const InvincibleScope invincible;
    const Vec2 hero = getHero()->getPosition();
    const float halfWidth = bigGunHalfWidth(battle().getRedCardID());
    for (Node* node : std::vector(m_ladderVector)) {
        const Vec2 place = worldOriginOf(node);
        // The beam reaches half a window above the hero and has no lower limit but the screen.
        // With the hero at x 300, the wide gun covers 180 to 420.
        const bool inBeam = place.y <= hero.y + windowSize().height / 2 && std::abs(place.x - hero.x) <= halfWidth;
        if (isSkillTarget(node) && isOnScreen(place) && inBeam) handleCollide(node, card::kRedBigGun);
    }
    if (std::abs(battle().getBossPosition().x - hero.x) < kBigGunReachToBoss) hitBossWithRedCard();
}

void LadderLayer::getAllItem() {
    for (Node* node : std::vector(m_ladderVector)) {
        if (!isOnScreen(worldOriginOf(node))) continue;
        if (isGatheredBySun(tag::base(node->getTag()))) {
            handleCollide(node, battle().getHeroID());
        } else if (tag::isBoss(node->getTag())) {
            battle().beAttackFromHero(kSunDamage);
        } else if (isSkillTarget(node)) {
            const InvincibleScope invincible;
            // Gathering passes the same hero id, so this flag is what marks the collision as a hit
            // by the sun. It must be cleared before the next object is handled.
            m_sunAttack = true;
            handleCollide(node, battle().getHeroID());
            m_sunAttack = false;
        }
    }
}

void LadderLayer::killAllMonster() {
    const InvincibleScope invincible;
    for (Node* node : std::vector(m_ladderVector)) {
        if (!isSkillTarget(node) || !isOnScreen(node->getWorldPosition())) continue;
        if (tag::isBoss(node->getTag())) {
            hitBossWithRedCard();
        } else {
            handleCollide(node, kKillAllStriker);
        }
    }
}

void LadderLayer::bossDeerSkill() {
    for (Node* node : m_ladderVector) {
        // Finds the thorn balls that getCCBILadder hid in the deer's sets.
        if (node->getTag() != tag::kThornBall) continue;
        node->setVisible(true);
        objectbody::setEnabled(node, true);
    }
}

void LadderLayer::shake() {
    shakeScene(kLongShake);
}

void LadderLayer::shortShake() {
    shakeScene(kShortShake);
}
