// The missile rain. BulletLayerCards.cpp holds the card attacks.
#include "view/battle/boss/BulletLayer.h"

#include <optional>

#include "engine/scene/Director.h"
#include "view/battle/BattleEffects.h"
#include "view/battle/BattleScene.h"
#include "view/battle/HeroNtf.h"
#include "view/battle/boss/Projectiles.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/hero/Hero.h"
#include "view/battle/world/LevelBook.h"
#include "view/battle/world/ObjectTags.h"

using namespace engine;

namespace {

constexpr char kRowTimer[] = "missile";
constexpr float kRainDelay = 1;
constexpr float kMissileWidth = 40;
constexpr float kGoneBelow = -600;

/// A missile this close to the hero's x is coming for it.
constexpr float kThreatHalfWidth = 35;
// Measured from the missile's lower edge to the top of the hero's body. Below 200 the game slows
// down, and a swipe earns the smaller reward from 150 up to 200 and the full one below 150.
constexpr float kBulletTimeGap = 200;
constexpr float kBulletTimeScale = 0.08f;

constexpr float kPerfectGap = 150;
constexpr float kPerfectScore = 1000;
constexpr float kGreatScore = 800;
constexpr float kPraiseLingers = 0.5f;

/// Not during the countdown after a pause either: with the physics at rest, the rows would pile up into one wall.
bool isRaining() {
    return battle().getGameMod() == gamemode::kMissile && !battle().getPause() && !runningScene()->isPaused();
}

/// How far a missile still is above the hero's head; nothing when it is in another lane or already past.
std::optional<float> gapAbove(const Node* hero, const Node* missile) {
    const float bottom = missile->getPositionY() - missile->getContentSize().height / 2;
    const float gap = bottom - (hero->getPositionY() + Hero::kBodySize.height / 2);
    if (gap <= 0 || std::abs(missile->getPositionX() - hero->getPositionX()) > kThreatHalfWidth) return std::nullopt;
    return gap;
}

// The label stands where the hero was at the swipe and does not follow. It goes half a second
// after its animation has ended.
void praise(BulletLayer* layer, const char* skeleton) {
    SkeletonNode* label = effects::play(layer, skeleton, effects::kIn, layer->getHero()->getPosition());
    label->setEndListener([label](int) { effects::removeAfter(kPraiseLingers, label); });
}

}  // namespace

void BulletLayer::onEnter() {
    const auto onSwipe = [this] { bulletCombo(); };
    const auto onSword = [this] { sword(); };
    listen(battleevent::kBulletTimeCombo, onSwipe, Hearing::kAlways);
    listen(battleevent::kSword, onSword, Hearing::kAlways);
}

void BulletLayer::onExit() {
    // With the pattern empty, a row timer that still fires finds no row to drop.
    m_missilePattern.clear();
    stopListeningToAll();
}

void BulletLayer::ntf(HeroNtf& notice) {
    if (notice.type != HeroNtf::kMissile) return;
    switch (notice.code) {
        case gamemode::kMissile: {
            attackWithMissile(notice);
            const float middle = battle().getMissilePosition(kMiddleLane);
            // Only the difference in x is travelled. It takes as long as the pause before the
            // rain, so the hero arrives in the middle lane just as the rows start.
            return getHero()->run(act::moveBy(kRainDelay, {middle - getHero()->getPositionX(), 0}));
        }
        case card::kRedFastBeam:
        case card::kRedBeam:
        case card::kRedSlowBeam: return attackWithScan(notice);
        case card::kBlueFireworks: return blueGoldBomb(notice);
        default: return;
    }
}

// The row timer has to stop before the field is cleared, otherwise an earlier rain could still
// drop a row during the second of waiting.
void BulletLayer::attackWithMissile(HeroNtf& /*notice*/) {
    unschedule(kRowTimer);
    clearMissiles();
    m_missileRow = 0;
    after(kRainDelay, [this] { startMissileRain(); });
}

void BulletLayer::startMissileRain() {
    LevelBook::getInstance()->setBulleLadder();
    m_missilePattern = battle().getMissilePositions();
    const auto nextRow = [this](float dt) { missile(dt); };
    // A repeat count of n runs n + 1 times: the first row falls again at the end.
    schedule(kRowTimer, projectile::kRowInterval, nextRow, static_cast<int>(m_missilePattern.size()));
    schedule("bulletTime", 0, [this](float dt) { bulletTime(dt); });
}

// Each new row puts the game back to full speed. If a missile is still close above the hero,
// bulletTime slows it down again on its next run.
void BulletLayer::missile(float /*dt*/) {
    if (!isRaining()) return clearMissiles();
    director().setTimeScale(1);
    // Catches the empty pattern too, which would otherwise lead to a division by zero in the
    // remainder at the end.
    if (m_missileRow >= m_missilePattern.size()) return;

    for (const float x : projectile::lanesOf(m_missilePattern[m_missileRow])) {
        Node* shot = add(projectile::falling(projectile::kMissile, x, kMissileWidth, tag::kProjectile));
        projectile::addExhaust(shot);
        // The list holds a reference of its own, so a missile that something else takes out of the
        // scene stays valid until bulletTime drops it from the list.
        m_missileList.emplace_back(shot);
    }
    m_missileRow = (m_missileRow + 1) % m_missilePattern.size();
}

// The interval of 0 makes this run every frame, between the rows as well. One missile within the
// gap is enough to slow the whole game, and nothing here speeds it up again: that is left to the
// next row.
void BulletLayer::bulletTime(float /*dt*/) {
    if (!isRaining()) return clearMissiles();
    for (Node* shot : m_missileList) {
        const auto gap = gapAbove(getHero(), shot);
        if (gap && *gap < kBulletTimeGap) {
            battle().setBulletTimeRunning(true);
            director().setTimeScale(kBulletTimeScale);
        }
        // Only the parent changes here. Erasing from the list inside the loop would invalidate its
        // iterators, so that waits until the loop is done.
        if (shot->getPositionY() < kGoneBelow) shot->removeFromParent();
    }
    // Going by the parent catches both the missiles that have just fallen out below and those
    // removed elsewhere in the meantime.
    std::erase_if(m_missileList, [](const Node* shot) { return !shot->getParent(); });
}

// The combo flag is used up first, so one swipe is scored once. Within that swipe every missile
// above the hero in the lane is looked at, and the score is read afresh for each, so that a second
// one builds on the result of the first.
void BulletLayer::bulletCombo() {
    if (!isRaining() || !battle().getBulletCombo()) return;
    battle().setBulletCombo(false);

    for (const Node* shot : m_missileList) {
        const auto gap = gapAbove(getHero(), shot);
        if (!gap) continue;
        auto score = static_cast<float>(battle().getResultScore());
        if (*gap < kPerfectGap) {
            score += kPerfectScore;
            battle().setLimitPerfect(battle().getLimitPerfect() + 1);
            praise(this, "Perfect");
        } else if (*gap < kBulletTimeGap) {
            score += kGreatScore;
            praise(this, "Great");
        }
        // The bonus compounds on the whole score, so it has to stop where an int does.
        constexpr float kHighestScore = 2e9f;
        // With a score of 5000, a perfect swipe makes 6000, and an added share of 0.1 turns that
        // into 6600.
        battle().setResultScore(static_cast<int>(std::min(score + score * battle().getAddBullet(), kHighestScore)));
    }
}

// Runs again on each tick while the rain is held up, which costs nothing once the list is empty.
void BulletLayer::clearMissiles() {
    for (Node* shot : m_missileList) shot->removeFromParent();
    m_missileList.clear();
}

Hero* BulletLayer::getHero() const {
    return BattleScene::running()->getHero();
}

// The pointer is borrowed: the node's list of children keeps the reference.
Node* BulletLayer::getSpriteHelper(Node* node) {
    return node && !node->getChildren().empty() ? node->getChildren().back().get() : nullptr;
}

void BulletLayer::removeCallBack(Node* node) {
    node->removeFromParent();
}
