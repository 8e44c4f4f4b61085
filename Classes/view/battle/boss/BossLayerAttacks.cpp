// The projectiles and effects that a boss's attacks are made of.
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "util/GameSound.h"
#include "view/battle/BattleEffects.h"
#include "view/battle/BattleScene.h"
#include "view/battle/boss/BossLayer.h"
#include "view/battle/boss/Projectiles.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/world/LadderLayer.h"
#include "view/battle/world/ObjectBodies.h"

using namespace engine;

namespace {

// The delay grows by this much before a row is used, so a script's first row is due after 0.5 s,
// its second after 1 s and its third after 1.5 s. A row with no projectiles still takes up its
// half second.
constexpr float kSecondsPerRow = 0.5f;
constexpr char kWarning[] = "warning";
/// How far inside the window's edge a warning stands.
constexpr float kWarningInset = 50;

constexpr Size kRockBody{100, 100};
constexpr float kRockWarningSeconds = 1;
constexpr float kRockFallSeconds = 1.5f;
constexpr Vec2 kRockFall{0, -2000};

constexpr Size kSideMissileBody{80, 120};
constexpr float kSideMissileSpeed = 1000;
/// A row's bits 0 to 2 come from the left and 3 to 5 from the right, each three from the top down.
constexpr int kSideMissileHeights = 3;

constexpr float kChargeSeconds = 2;
constexpr int kChargeAction = 9890;

// Switches the picture and the physics body together, so that a node nobody can see cannot hit
// anything either.
void setLive(Node* node, bool live) {
    node->setVisible(live);
    objectbody::setEnabled(node, live);
}

/// Arms a projectile that stays hidden and harmless until it is launched.
void conceal(Node* node, const RefPtr<PhysicsBody>& body) {
    projectile::arm(node, body, category::kProjectile, projectile::kBossBodyTag);
    setLive(node, false);
}

void launch(Node* node) {
    GameSound::playEffectMusic(sound::kMissile);
    setLive(node, true);
}

}  // namespace

// Serves two bosses: with a rock script loaded it drops meteorites from that, otherwise missiles
// from the portrait script. Both are read under the same key as the running main script,
// m_scriptPedalIndex. All the nodes of all the rows are created in this one call and differ only
// in their delay.
void BossLayer::portraitRock() {
    const bool rocks = !m_rockScript.isEmpty();
    float delay = 0;
    for (const int row : (rocks ? m_rockScript : m_portraitScript).rows(m_scriptPedalIndex)) {
        delay += kSecondsPerRow;
        for (const float x : projectile::lanesOf(row)) {
            const auto rock =
                SkeletonNode::looping(rocks ? projectile::kMeteorite : projectile::kMissile, effects::kWait);
            attackWithRockPortrait({x, windowSize().height}, 0, delay, rock, kRockBody);
        }
    }
}

// The warning and its sound come at once, whatever the delay; only the fall waits. A rock of the
// third row has a delay of 1.5 s, so it goes live 2.5 s after this call and then drops 2000 units
// in 1.5 s before it is removed.
void BossLayer::attackWithRockPortrait(Vec2 position, float /*unused*/, float delay, Node* rock, Size size) {
    // It waits in the upper ladder set, and so scrolls with the world.
    Node* set = BattleScene::running()->getLadderLayer()->getLadderSet2();
    // Without an upper ladder set there is nothing to hang the rock on, so the warning is left out
    // too.
    if (!set) return;
    conceal(rock, PhysicsBody::edgeBox(size));
    projectile::addExhaust(rock);
    rock->setPosition(position);
    set->addChild(rock);
    effects::play(this, kWarning, "EffectIn_U", position - Vec2(0, kWarningInset));
    GameSound::playEffectMusic(sound::kRock);

    // Outside boss mode the rock goes live where it stands, with neither the delay nor the
    // scripted fall.
    if (!isBossMode()) return launch(rock);
    rock->after(delay + kRockWarningSeconds, [rock] {
        // Boss mode can end during the wait. The rock then stays hidden and harmless instead of
        // dropping into whatever follows the fight.
        if (!isBossMode()) return;
        launch(rock);
        rock->run(act::sequence({act::moveBy(kRockFallSeconds, kRockFall), act::removeSelf()}));
    });
}

// Each set bit of a row becomes one missile: the bit's half picks the side, its place within the
// half picks the height. Row 17 has bits 0 and 4 set. Bit 0 gives 3 - 0 = 3, a missile from the
// left at 3/5 of the window's height; bit 4 gives 3 - 4 % 3 = 2, one from the right at 2/5.
void BossLayer::landscapeMissile() {
    const Size window = windowSize();
    float delay = 0;
    for (const int row : m_landscapeScript.rows(m_scriptPedalIndex)) {
        delay += kSecondsPerRow;
        for (int bit = 0; bit < 2 * kSideMissileHeights; ++bit) {
            if (!(row & (1 << bit))) continue;
            const bool fromLeft = bit < kSideMissileHeights;
            const auto fifths = static_cast<float>(kSideMissileHeights - bit % kSideMissileHeights);
            attackWithMissilePortrait({fromLeft ? 0 : window.width, window.height * fifths / 5},
                                      fromLeft ? kSideMissileSpeed : -kSideMissileSpeed, delay,
                                      SkeletonNode::looping(projectile::kMissile, effects::kWait), kSideMissileBody);
        }
    }
}

// The sign of the speed is the direction of flight and so also decides the side of the warning,
// the mirroring and the exhaust's angle. A caller must therefore pass a position on the edge that
// matches it: x = 0 for 1000, the window's width for -1000.
void BossLayer::attackWithMissilePortrait(Vec2 position, float speed, float delay, Node* missile, Size size) {
    GameSound::playEffectMusic(sound::kRock);
    const bool fromLeft = speed > 0;
    effects::play(this, kWarning, fromLeft ? "EffectIn_R" : "EffectIn_L",
                  {fromLeft ? kWarningInset : windowSize().width - kWarningInset, position.y});

    // The picture points down; a quarter turn points it left, and mirroring that points it right.
    missile->setRotation(90);
    if (fromLeft) missile->setScaleY(-missile->getScaleY());
    projectile::addExhaust(missile, fromLeft ? 90 : -90);
    const auto body = PhysicsBody::box(size);
    body->setVelocity({speed, 0});
    conceal(missile, body);
    missile->setPosition(position);
    addChild(missile);

    // A missile without delay goes live within this call and skips both the launch sound and the
    // boss mode check below.
    if (delay == 0) return setLive(missile, true);
    missile->after(delay, [missile] {
        if (isBossMode()) launch(missile);
    });
}

void BossLayer::attackWithLaserPotrait(float x, float activeSeconds, float warmUp, Node* column, Size size) {
    conceal(column, PhysicsBody::edgeBox(size));
    column->setPosition(x, windowSize().height / 2);
    addChild(column);

    const auto burn = [column, activeSeconds] {
        setLive(column, true);
        column->after(activeSeconds, [column] { objectbody::setEnabled(column, false); });
    };
    if (warmUp == 0) return burn();
    column->after(warmUp, burn);
}

// Changes the gravity of the whole physics world, so everything that obeys it is pulled, not just
// the hero. The normal value is asked for when the pull ends rather than remembered from its
// start.
void BossLayer::attackWithGravity(Vec2 gravity, float delay, float seconds) {
    const auto pull = [](Vec2 towards) { BattleScene::running()->getPhysicsWorld().setGravity(towards); };
    // On the layer itself, so that the gravity comes back even when the boss dies meanwhile.
    run(act::sequence({act::delay(delay), act::call([=] { pull(gravity); }), act::delay(seconds), act::call([=] {
                           pull({0, battle().getGravity()});
                       })}));
}

// The boss dives half a window's height in 2 s and takes another 2 s to climb back by the same
// amount. While m_isCharging is set, onBossAttackAnimationComplete does not start the next step,
// so an attack animation that ends before these 4 s are over cannot cut the dive short.
void BossLayer::attackWithBossBudyPortrait(float /*unused*/) {
    if (!m_bossSkeleton) return;
    m_bossSkeleton->stopActionByTag(kChargeAction);
    m_isCharging = true;
    m_canWander = false;
    perform(kAttack1);

    const Vec2 dive{0, -windowSize().height / 2};
    const auto recover = act::call([this] {
        m_isCharging = false;
        m_canWander = true;
    });
    // The tag lets the next charge stop this one by itself, without touching the skeleton's other
    // actions.
    m_bossSkeleton->run(act::sequence({act::moveBy(kChargeSeconds, dive), act::moveBy(kChargeSeconds, -dive), recover}),
                        kChargeAction);
}

// The fog gets no physics body here, and its two listeners do nothing but write to the log.
void BossLayer::fogAttack() {
    // A skeleton has no content size, so the fog hangs from the window's top edge.
    SkeletonNode* fog = effects::play(this, "fog", effects::kIn, windowSize().at(0.5f, 1));
    fog->setCompleteListener([](int track) { engine::log("%d complete: %d", track, 1); });
    fog->setEventListener([](int track, const std::string& event) {
        engine::log("%d event: %s, %d, %f, %s", track, event.c_str(), 0, 0.0, "");
    });
    m_fogSkeleton = fog;
}
