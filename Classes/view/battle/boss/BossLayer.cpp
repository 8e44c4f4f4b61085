// The course of a boss fight: entrance, moves, hits and death.
#include "view/battle/boss/BossLayer.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Director.h"
#include "model/GameEnums.h"
#include "util/Function.h"
#include "util/GameSound.h"
#include "view/battle/BattleEffects.h"
#include "view/battle/BattleScene.h"
#include "view/battle/HeroNtf.h"
#include "view/battle/boss/BossHPBar.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/world/ObjectTags.h"

using namespace engine;

namespace {

constexpr float kEntranceDelay = 1;
constexpr Vec2 kWarningAboveCentre{0, 130};
constexpr int kHoverTenths = 8;  ///< of the window's height
constexpr int kHPPerLevel = 9;
constexpr int kMoveAction = 1;
constexpr float kHitInterval = 0.1f;
/// A hit shows at a random point of a grid over the boss.
constexpr int kWoundGrid = 9;
// Offsets are measured from the boss's own origin.
constexpr Vec2 kFirstWound{-100, -50};
constexpr Vec2 kWoundSpacing{20, 10};
constexpr float kDeathSeconds = 2;
constexpr float kRewardDelay = 1;
constexpr char kIdle[] = "BossNormal";
constexpr char kDeath[] = "BossDeath";

float hoverHeight() {
    return windowSize().height * kHoverTenths / 10;
}

// A level outside the chapters counts as the first one. Within them the health grows in steps of
// 9, so level 3 would have 27.
int fullHP() {
    const int level = battle().getBossLevel();
    return kHPPerLevel * (level >= chapter::kFirst && level <= chapter::kLast ? level : chapter::kFirst);
}

}  // namespace

bool BossLayer::isBossMode() {
    return battle().getGameMod() == gamemode::kBoss;
}

// During a fight a notice means a hit or the death; outside one, only the start code counts.
void BossLayer::ntf(HeroNtf& notice) {
    if (m_isActive) {
        // BattleScene::ntf lets BattleControl handle the notice first, so the bar is drawn from
        // the new health.
        showHP();
        if (notice.code == HeroNtf::kBossDied) StopBoss();
        if (notice.code < 0 && notice.amount > 0) {
            const auto hit = act::call([this] { bossBeAttacked(); });
            // An amount of 3 shows wounds at about 0, 0.1 and 0.2 seconds.
            run(act::repeat(act::sequence({hit, act::delay(kHitInterval)}), notice.amount));
        }
    } else if (notice.code == HeroNtf::kBossStart && !m_isStartPending) {
        // The flag turns away further start notices during the delay, which would otherwise build
        // the boss twice. The mode is checked again afterwards because it may have changed
        // meanwhile, and the flag is cleared in both cases.
        m_isStartPending = true;
        after(kEntranceDelay, [this] {
            if (isBossMode()) startBoss();
            m_isStartPending = false;
        });
    }
}

void BossLayer::sceneUpdate(float /*dt*/) {
    // A boss that outlasts its mode stays where it is: it no longer wanders, starts scripts or tells its place.
    if (!isBossMode()) m_isActive = false;
    if (!m_isActive) return;

    battle().setBossPosition(m_bossSkeleton->getPosition());
    // The test is for below zero, so a countdown set to 150 fires on the 151st update.
    if (--m_wanderCountdown < 0) {
        m_wanderCountdown = kWanderFrames;
        boss(kWander);
    }
    if (!m_isScriptRunning) startScriptWhenDue();
}

// Clears what an earlier fight left behind before anything new is added, since clearing removes
// all of the layer's children.
void BossLayer::startBoss() {
    clearStage();
    GameSound::playBackgroundMusic(sound::kMusicBoss);
    effects::dismissWhenDone(effects::play(runningScene(), "bosswarning", effects::kIn,
                                           windowSize().centre() + kWarningAboveCentre, battlez::kFlightEffects));
    m_isCharging = false;
    m_canWander = true;
    m_wanderCountdown = kWanderFrames;
    m_bossLane = kMiddleLane;
    Events::post(battleevent::kBossStart);
    loadScripts();

    switch (battle().getSceneBgMode()) {
        case kFiend: bossFiend(); break;
        case kDeer: bossDeer(); break;
        case kMecha: bossRobot(); break;
        // Without a boss for the scenery there is nothing to go into a frenzy, so the timer isn't
        // started.
        default: return;
    }
    // On the scene's time, so that a pause holds it; and only for this boss, not for the next one.
    const auto goCrazy = [this, fought = WeakPtr<SkeletonNode>(m_bossSkeleton)] {
        if (fought == getBoss()) bossCrazyMode();
    };
    runningScene()->after(static_cast<float>(battle().getBossCrazy()), whileOpen(goCrazy));
}

void BossLayer::bossFiend() {
    buildBoss("Fiend", PhysicsBody::edgeBox({300, 300}, 3), tag::kBossFiend, category::kHero | category::kCardAttack,
              {-120, -100});
}

void BossLayer::bossDeer() {
    buildBoss("Deer", PhysicsBody::box({200, 200}), tag::kBossDeer, category::kHero | category::kCardAttack,
              {-120, -120});
}

void BossLayer::bossRobot() {
    buildBoss("Mecha", PhysicsBody::box({300, 300}), tag::kBossFiend, category::kHero, {-120, -100});
}

void BossLayer::buildBoss(const char* skeleton, const RefPtr<PhysicsBody>& body, int bossTag, unsigned contactTest,
                          Vec2 barOffset) {
    // The boss collides with nothing and only reports contacts with the categories in contactTest.
    // Gravity is off as well, so its place is set by its move actions alone.
    body->setMasks(category::kBoss, category::kNone, contactTest);
    body->setTag(bossTag);
    body->setGravityEnabled(false);

    m_bossSkeleton = effects::place(this, SkeletonNode::create(skeleton), {windowSize().width / 2, hoverHeight()});
    m_bossSkeleton->setTag(bossTag);
    m_bossSkeleton->setAttachment(body);
    m_bossSkeleton->setEndListener([this](int) { onBossAttackAnimationComplete(); });
    perform("BossAssemble");

    // The full value is kept here because BattleControl's own falls with each hit, and showHP
    // needs both for the share.
    m_initialBossHP = fullHP();
    battle().setBossHP(m_initialBossHP);
    // As a child of the skeleton, the bar follows the boss and is removed along with it.
    m_hpBar = effects::place(m_bossSkeleton, BossHPBar::create(), barOffset);
    m_isActive = true;
    // Zero makes the first active sceneUpdate ask for a wander at once; later ones come after
    // kWanderFrames.
    m_wanderCountdown = 0;
}

void BossLayer::perform(const char* animation) {
    m_bossSkeleton->setAnimation(0, animation, false);
    // The idle loop is queued on the same track, so it takes over when the single animation has
    // ended.
    m_bossSkeleton->addAnimation(0, kIdle, true);
}

void BossLayer::boss(int lane) {
    if (!m_bossSkeleton) return;
    // While the boss charges, a request for any lane is dropped and the script is marked as over.
    if (m_isCharging) {
        m_isScriptRunning = false;
    } else if (lane >= 0 && lane < kMissileLaneCount) {
        // The attack waits for as long as the move takes, or for no time when the boss already has
        // that lane.
        after(lane == m_bossLane ? 0 : moveToLane(lane), [this] { runBossAttack(); });
    } else if (lane == kWander && m_canWander) {
        m_bossSkeleton->stopAllActions();
        const int drawn = Function::draw(kMissileLaneCount - 1);
        // A draw that hits the current lane moves up by one, so a wander always leads to another
        // lane: from lane 1, a drawn 1 becomes 2. The range of the draw is one short to leave room
        // for that step.
        moveToLane(drawn == m_bossLane ? drawn + 1 : drawn);
    }
}

float BossLayer::moveToLane(int lane) {
    // Each lane crossed takes a second, so going from lane 0 to lane 2 takes two.
    const auto seconds = static_cast<float>(std::abs(lane - m_bossLane));
    const Vec2 target{battle().getMissilePosition(lane), hoverHeight()};
    // Moves add up, so what is left of a wander would carry the boss past its lane.
    m_bossSkeleton->stopActionByTag(kMoveAction);
    m_bossSkeleton->run(act::moveTo(seconds, target), kMoveAction);
    // The target counts as the boss's lane from the start of the move. A request made on the way
    // is therefore timed from that lane and not from where the boss is at that moment.
    m_bossLane = lane;
    return seconds;
}

void BossLayer::showHP() {
    const auto share = static_cast<float>(battle().getBossHP() / static_cast<double>(m_initialBossHP));
    // With 18 of 27 left the share is 0.66 and the bar shows 66 percent. A share outside 0 to 1,
    // as when the last hit takes more than was left, shows an empty bar.
    m_hpBar->setHP(share >= 0 && share <= 1 ? static_cast<int>(share * 100) : 0);
}

void BossLayer::bossBeAttacked() {
    if (!m_bossSkeleton) return;
    // The draws scale each axis separately: 3 and 4 put the wound at -40, -10.
    const Vec2 place = kFirstWound + Vec2{Function::draw(kWoundGrid), Function::draw(kWoundGrid)} * kWoundSpacing;
    effects::dismissWhenDone(effects::play(m_bossSkeleton, "bosshurt", effects::kIn, place));
}

void BossLayer::StopBoss() {
    if (!m_bossSkeleton) return;
    // Ending the fight first clears m_isActive, so notices sent from here on can't count as hits
    // or as a second death. The boss stays for two seconds, long enough for the bonus that follows
    // after one.
    endFight(kDeathSeconds);
    after(kRewardDelay, [] { BattleScene::notify({.type = HeroNtf::kWorld, .meterIncrement = kFullBonusMeter}); });
    // The effect hangs on the boss and so disappears with it when the stage is cleared.
    effects::play(m_bossSkeleton, "bossdeatheffect", kDeath, {0, 0});
    m_bossSkeleton->setAnimation(0, kDeath, false);

    battle().changeGameMode(gamemode::kClimb);
    battle().setResultBossTimes(battle().getResultBossTimes() + 1);
    Events::post(battleevent::kBossStop);
    if (battle().getBattleMod() == battlemode::kStage) {
        runningScene()->after(kRewardDelay, [] { battle().gameOver(); });
    }
}

void BossLayer::endFight(float seconds) {
    // A full bonus meter starts the reward flight as soon as the climb is back, and that has its own music.
    if (battle().getGameMod() != gamemode::kReward) GameSound::playBackgroundMusic(sound::kMusicInGame);
    stopAttacking();
    after(seconds, [this, fought = m_bossSkeleton] {
        // Holding a counted reference keeps the old skeleton's address from being reused, so this
        // comparison can't mistake a new boss for it. If another fight has begun by then, its
        // stage is left alone.
        if (fought.get() == getBoss()) clearStage();
    });
}

// Leaves the skeleton and its bar in place, so that a beaten or surviving boss can still be seen
// until clearStage.
void BossLayer::stopAttacking() {
    m_isActive = false;
    m_isCrazy = false;
    removeChild(m_frenzyGlow);
}

void BossLayer::clearStage() {
    stopAttacking();
    // The delayed steps of projectiles and effects run on those nodes, and so end here with them.
    removeAllChildren();
    // Both have to be reset along with the children: the bar is a plain pointer that would dangle,
    // and a null skeleton is how the other methods know that there is no boss.
    m_bossSkeleton = nullptr;
    m_hpBar = nullptr;
}
