// The card attacks that the missile layer shows: the scan beam, the sword and the gold fireworks.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Director.h"
#include "util/GameSound.h"
#include "view/battle/BattleEffects.h"
#include "view/battle/BattleScene.h"
#include "view/battle/HeroNtf.h"
#include "view/battle/boss/BulletLayer.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/hero/Hero.h"
#include "view/battle/world/LadderLayer.h"
#include "view/battle/world/LevelBook.h"
#include "view/battle/world/ObjectTags.h"

using namespace engine;

namespace {

// Speed times this is how far a card attack flies before it is removed: 1200 units for the fast
// beam, 800 for the middle one and 400 for the slow one.
constexpr float kAttackSeconds = 2;

constexpr float kBeamHeight = 100;
constexpr float kFastBeamSpeed = 600;
constexpr float kBeamSpeed = 400;
constexpr float kSlowBeamSpeed = 200;
constexpr float kBeamIdlesAfter = 0.5f;
constexpr float kBeamHitsBossAfter = 1;

constexpr Size kSwordBody{220, 220};
constexpr float kSwordSpeed = 600;
constexpr float kSwordHitsBossAfter = 0.8f;
constexpr float kSwordReach = 200;

constexpr int kFireworkLeftmost = 100;
// The random part runs from 0 to 299, so the fireworks stand between x = 100 and 399.
constexpr int kFireworkSpread = 300;
constexpr float kFireworkAboveHero = 400;
constexpr float kFireworkBurstsAfter = 0.1f;
constexpr float kFireworkLingers = 1;
constexpr Vec2 kPatternOffset{-110, -90};
constexpr float kCoinRadius = 25;
constexpr Vec2 kCoinBodyOffset{-20, -20};

// Any id other than the first two gets the slow speed, so a new beam card needs a branch here to
// be faster.
float beamSpeed(int cardId) {
    return cardId == card::kRedFastBeam ? kFastBeamSpeed : cardId == card::kRedBeam ? kBeamSpeed : kSlowBeamSpeed;
}

// A card without damage is no attack at all, so the battle is not told of it.
void damageBoss(int damage) {
    if (damage > 0) battle().beAttackFromHero(damage);
}

void makeBombCoin(Node* coin) {
    const auto body = PhysicsBody::fixedCircle(kCoinRadius);
    body->setOffset(kCoinBodyOffset);
    body->setMasks(category::kProp, category::kNone, category::kHero);
    coin->setAttachment(body);
    coin->setAnchor(anchor::kCentre);
    coin->setTag(tag::kBombCoin);
}

}  // namespace

// The boss is hit after 1 s whatever the beam's speed or position. The timer runs on the scene and
// holds only a number.
void BulletLayer::attackWithScan(HeroNtf& notice) {
    GameSound::playEffectMusic(sound::kBeam);
    engine::log("Card Attact: %d", notice.code);
    launchCardAttack("beam", windowSize().centre(), {windowSize().width, kBeamHeight}, beamSpeed(notice.code));
    // Replaces the opening animation after half a second whether it has ended or not, while the
    // sword queues its loop behind it.
    after(kBeamIdlesAfter, [this] { m_cardSkeleton->setAnimation(0, effects::kWait, true); });

    // Read now and not when the hit lands, so a card played within that second cannot change the
    // damage of this one.
    const int damage = battle().getRedCardDamage();
    runningScene()->after(kBeamHitsBossAfter, [damage] { damageBoss(damage); });
}

// Unlike the beam, the sword has to get near the boss. It rises from the hero at 600 units a
// second, so after 0.8 s it is 480 higher, and it does damage only if the boss is then within 200
// units of it. The damage is also read at that moment.
void BulletLayer::sword() {
    launchCardAttack("skillreaphook", getHero()->getPosition(), kSwordBody, kSwordSpeed);
    m_cardSkeleton->addAnimation(0, effects::kWait, true);

    const auto strike = [this] {
        const float toBoss = distance(m_cardSkeleton->getPosition(), battle().getBossPosition());
        engine::log("%f", toBoss);
        if (toBoss <= kSwordReach) damageBoss(battle().getRedCardDamage());
    };
    runningScene()->after(kSwordHitsBossAfter, whileOpen(strike));
}

// Shared by beam and sword. With gravity off, the attack rises at a constant speed. m_cardSkeleton
// then refers to the new attack; an earlier one still in flight keeps its own removal timer.
// Callers may use m_cardSkeleton only after this call.
void BulletLayer::launchCardAttack(const char* skeleton, Vec2 from, Size size, float speed) {
    const auto body = PhysicsBody::box(size);
    body->setMasks(category::kCardAttack, category::kNone, category::kMonster | category::kProp | category::kBoss);
    body->setTag(card::kRedScan);
    body->setGravityEnabled(false);
    body->setVelocity({0, speed});

    m_cardSkeleton = effects::play(this, skeleton, effects::kIn, from);
    m_cardSkeleton->setTag(battle().getRedCardID());
    m_cardSkeleton->setAttachment(body);
    effects::removeAfter(kAttackSeconds, m_cardSkeleton);
}

// The coins become part of the upper ladder set and move with it, while the firework marks the
// spot where they appear. If the book has no pattern, the firework still plays.
void BulletLayer::blueGoldBomb(HeroNtf& notice) {
    engine::log("Card blueGoldBomb: %d", notice.code);
    LadderLayer* ladders = BattleScene::running()->getLadderLayer();
    Node* set = ladders->getLadderSet2();
    if (!set) return;

    // The hero's height has to be converted into the set's own coordinates. With the hero at 300
    // and the set at -1000, the point is 300 + 400 + 1000 = 1700 within the set.
    const Vec2 point(kFireworkLeftmost + Random::next() % kFireworkSpread,
                     notice.heroY + kFireworkAboveHero - set->getPositionY());
    if (const auto pattern = LevelBook::getInstance()->getYhLadder("yh")) {
        // Each coin gets its body and tag and is then registered with the ladder layer by itself,
        // not through the pattern that holds it.
        for (Node* coin : pattern->getChildren()) {
            makeBombCoin(coin);
            ladders->addToLadderVector(coin);
        }
        // Hidden for the first 0.1 s, so that the coins seem to come out of the burst. The
        // firework goes 1.1 s after its start, a second after they appear.
        pattern->setVisible(false);
        pattern->run(act::sequence({act::delay(kFireworkBurstsAfter), act::show()}));
        effects::place(set, pattern, point + kPatternOffset);
    }
    effects::removeAfter(kFireworkBurstsAfter + kFireworkLingers, effects::play(set, "firework", effects::kIn, point));
}
