// A boss's attack scripts and its frenzy.
#include <algorithm>
#include <span>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "util/GameSound.h"
#include "view/battle/BattleEffects.h"
#include "view/battle/BattleScene.h"
#include "view/battle/HeroNtf.h"
#include "view/battle/boss/BossLayer.h"
#include "view/battle/boss/Projectiles.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/hero/Hero.h"
#include "view/battle/states/JumpStates.h"
#include "view/battle/states/StateMachineControlLayer.h"

using namespace engine;

namespace {

// The attack flags of each boss.
enum FiendAttack : int { kRocks = 1, kWindLeft = 2, kWindRight = 4, kLaser = 8 };
// The values are bits, so one step can ask for several attacks: a tens digit of 6 is fog and
// thorns together. Thorns alone are written as digit 3, which attackFlagsOf turns into 4.
enum DeerAttack : int { kCharge = 1, kFog = 2, kThorns = 4 };
enum MechaAttack : int { kReverse = 1, kSideMissiles = 2, kFallingMissiles = 4 };

constexpr std::string_view kFightsWithRocks[] = {"108011", "108041", "108071"};
constexpr std::string_view kFightsWithMissiles[] = {"108031", "108061", "108091"};
constexpr int kFrenzyKey = 104011;

constexpr float kWindPush = 960;
constexpr float kWindBlowsFor = 3;
constexpr float kWindShownFor = 4.5f;

constexpr float kLaserWidth = 150;
constexpr float kLaserWarmUp = 1.5f;
constexpr float kLaserBurnsFor = 2;
constexpr float kLaserShownFor = 4;
constexpr Vec2 kLaserMuzzle{0, -50};

constexpr int kReverseSeconds = 3;
constexpr int kReverseAction = 90091;

constexpr float kMeteorWidth = 80;
constexpr float kMeteorSeconds = 2.5f;

// A step's units digit is the lane. Its tens digit is the attack: 1 to 4 pick one flag, any other is a set of flags.

int laneOf(int step) {
    return step % 10;
}

// Step 32 has the digit 3 and gives flag 4 in lane 2; step 41 gives flag 8 in lane 1. Step 70
// keeps its 7, which is flags 1, 2 and 4 at once. Because 3 and 4 are taken as shorthand, flags 1
// and 2 cannot be combined without a third. Steps from 100 up work as well: 120 gives 12, flags 4
// and 8.
int attackFlagsOf(int step) {
    const int digit = step / 10;
    return digit == 3 ? 4 : digit == 4 ? 8 : digit;
}

// The sign has to be tested separately, since the remainder of a negative number is negative in
// C++ and would pass as a lane below the limit.
bool isPlayable(int step) {
    return step >= 0 && laneOf(step) < kMissileLaneCount;
}

bool isAmong(std::span<const std::string_view> fights, std::string_view fight) {
    return std::ranges::find(fights, fight) != fights.end();
}

/// A boss leaves the hero alone during the last flight after its death.
bool isHeroGone() {
    return fsm::jump().isIn<JumpFlyDeathState>();
}

}  // namespace

void BossLayer::onEnter() {
    m_crazyList = BossScript("CRAZY_MISSILE.json").rows(kFrenzyKey);
    engine::log("total : %d", static_cast<int>(m_crazyList.size()));
}

// Fights that are not in a list get a default script, which counts as empty. portraitRock relies
// on that to choose between rocks and missiles. Resetting the last pedal index to 0 makes
// startScriptWhenDue react to the first index other than 0.
void BossLayer::loadScripts() {
    const std::string& fight = battle().getPedalIndex();
    const auto load = [&](const char* suffix) { return BossScript("BOSS_" + fight + suffix + ".json"); };
    m_rockScript = isAmong(kFightsWithRocks, fight) ? load("_ROCK") : BossScript();
    m_landscapeScript = isAmong(kFightsWithMissiles, fight) ? load("_LANSCAP") : BossScript();
    m_portraitScript = isAmong(kFightsWithMissiles, fight) ? load("_PORTRAITE") : BossScript();
    m_bossScript = load("");
    m_skillTotal = m_skillIndex = m_lastBossPedalIndex = 0;
    m_isScriptRunning = false;
}

// Can be called again and again: it acts only when the battle's boss pedal index has changed. The
// new index is stored before the script is checked, so a script that is empty or rejected is not
// tried again until the index changes once more.
void BossLayer::startScriptWhenDue() {
    const int pedalIndex = battle().getBossPedalIndex();
    if (pedalIndex == m_lastBossPedalIndex) return;
    engine::log("Boss Pedal : %d", pedalIndex);
    m_lastBossPedalIndex = pedalIndex;

    m_steps = m_bossScript.rows(pedalIndex);
    // One bad step discards the whole script, because playNextStep passes the lanes on without
    // checking them again.
    if (!std::ranges::all_of(m_steps, isPlayable)) {
        engine::log("[BossLayer] script %d has a step outside the lanes", pedalIndex);
        m_steps.clear();
    }
    m_skillTotal = static_cast<int>(m_steps.size());
    m_skillIndex = 0;
    if (m_steps.empty() || isHeroGone()) return;

    m_canWander = false;
    m_isScriptRunning = true;
    // Kept apart from m_lastBossPedalIndex, which also moves on when no script starts. The rock
    // and missile rows must come from the script that is really being played.
    m_scriptPedalIndex = pedalIndex;
    continueScript();
}

void BossLayer::continueScript() {
    switch (battle().getSceneBgMode()) {
        case kFiend: return bossFiendRunning();
        case kDeer: return bossDeerRunning();
        case kMecha: return bossRobotRunning();
        default: return;
    }
}

// m_skillTotal counts the steps left and m_skillIndex points to the next one, so together they
// always add up to the number of steps, and the index stays in range while any are left. With
// three steps they go from 3 and 0 to 2 and 1, and end at 0 and 3.
void BossLayer::playNextStep() {
    if (m_skillTotal <= 0) {
        m_attackFlags = 0;
        return;
    }
    --m_skillTotal;
    const int step = m_steps[m_skillIndex++];
    boss(laneOf(step));
    m_attackFlags = attackFlagsOf(step);
}

// Carries out the flags that playNextStep stored. The step has already been taken off the total by
// then, so a total of 0 means that this was the last attack: the script ends here and the boss may
// wander again after the countdown. Otherwise the next step waits for the attack animation to end.
void BossLayer::runBossAttack() {
    // The boss may have died on its way to the lane.
    if (!m_isActive) return;
    switch (battle().getSceneBgMode()) {
        case kFiend: bossFiendAttack(m_attackFlags); break;
        case kDeer: bossDeerAttack(m_attackFlags); break;
        case kMecha: bossRobotAttack(m_attackFlags); break;
        default: break;
    }
    engine::log("Skill Total %d", m_skillTotal);
    if (m_skillTotal > 0) return;
    m_isScriptRunning = false;
    m_wanderCountdown = kWanderFrames;
    m_canWander = true;
}

// Keeps the script going from one step to the next. Only the end of an attack animation counts;
// the end of any other must not use up a step. It also holds back during a charge, which lasts for
// a fixed time of its own, and once the hero has left on the last flight.
void BossLayer::onBossAttackAnimationComplete() {
    if (!m_isActive) return;
    const std::string_view ended = m_bossSkeleton->getCurrentAnimation();
    const bool wasAttack = ended == kAttack1 || ended == kAttack2 || ended == kAttack3;
    if (wasAttack && !m_isCharging && m_skillTotal > 0 && !isHeroGone()) continueScript();
}

// The flags are tested one by one and not as alternatives, so a step with several of them starts
// all those attacks in the same call.
void BossLayer::bossFiendAttack(int flags) {
    if (!m_bossSkeleton) return;
    if (flags & kWindRight) blowWind(kWindPush, "EffectWait_R");
    if (flags & kWindLeft) blowWind(-kWindPush, "EffectWait_L");
    if (flags & kRocks) {
        m_bossSkeleton->stopAllActions();
        portraitRock();
        perform(kAttack1);
    }
    if (flags & kLaser) fireLaser();
}

// The thorns are not made here: the boss only sends a ladder notice and plays its animation. The
// charge comes last and plays its own animation from within attackWithBossBudyPortrait.
void BossLayer::bossDeerAttack(int flags) {
    if (!m_bossSkeleton) return;
    if (flags & kFog) {
        fogAttack();
        perform(kAttack3);
    }
    if (flags & kThorns) {
        BattleScene::notify({.type = HeroNtf::kLadder, .code = HeroNtf::kBossSkill});
        perform(kAttack2);
    }
    if (flags & kCharge) {
        GameSound::playEffectMusic(sound::kBudyAttack);
        attackWithBossBudyPortrait(0);
    }
}

// Falling missiles share portraitRock with the rocks of the other boss. They come out as missiles
// only as long as this fight has no rock script.
void BossLayer::bossRobotAttack(int flags) {
    if (!m_bossSkeleton) return;
    if (flags & kFallingMissiles) {
        GameSound::playEffectMusic(sound::kMissile);
        portraitRock();
        perform(kAttack3);
    }
    if (flags & kSideMissiles) {
        GameSound::playEffectMusic(sound::kMissile);
        landscapeMissile();
        perform(kAttack2);
    }
    if (flags & kReverse) reverseControls();
}

// The push is sideways only; the normal gravity is passed on as the vertical part, so that falling
// feels the same in the wind. The pull lasts 3 s and its picture 4.5 s.
void BossLayer::blowWind(float push, const char* animation) {
    GameSound::playEffectMusic(sound::kWind);
    attackWithGravity({push, battle().getGravity()}, 0, kWindBlowsFor);
    // This does not cancel the wind that has just been started, because its gravity sequence runs
    // on the layer and not on the skeleton.
    m_bossSkeleton->stopAllActions();
    effects::removeAfter(kWindShownFor, effects::loop(this, "skillwildwind", animation, windowSize().centre()));
    perform(kAttack3);
}

// The boss's position is read once, so both the beam and the column that hurts stay where the shot
// was fired even if the boss moves on. The column is an empty node that carries nothing but the
// body.
void BossLayer::fireLaser() {
    const Vec2 position = m_bossSkeleton->getPosition();
    attackWithLaserPotrait(position.x, kLaserBurnsFor, kLaserWarmUp, Node::create(),
                           {kLaserWidth, windowSize().height});
    m_bossSkeleton->stopAllActions();
    SkeletonNode* beam = effects::play(this, "skilllaser", effects::kIn, position + kLaserMuzzle);
    // Queued behind the opening animation, so the beam loops from the moment that one ends.
    beam->addAnimation(0, effects::kWait, true);
    effects::removeAfter(kLaserShownFor, beam);
    perform(kAttack2);
}

// The battle counts the reversal in frames while the effect on the hero runs on a timer in
// seconds, so both are derived from kReverseSeconds to end together.
void BossLayer::reverseControls() {
    battle().setPropReDirectTime(kReverseSeconds * kFramesPerSecond);
    battle().setPropDirectReverse(true);
    perform(kAttack1);
    BattleScene::running()->getHero()->showEffect(heroeffect::kReverse);
    // A timer left from an earlier reversal would hide the new effect too soon: with a second
    // reversal 1 s after the first, already after 2 s instead of 3.
    stopActionByTag(kReverseAction);
    const auto hideEffect = [] { BattleScene::running()->getHero()->hideEffect(heroeffect::kReverse); };
    after(kReverseSeconds, hideEffect, kReverseAction);
}

void BossLayer::bossCrazyMode() {
    if (!isBossMode() || !m_bossSkeleton) return;
    m_isCrazy = true;
    m_crazyIndex = 0;
    m_frenzyGlow = effects::loop(this, effects::kRedEdges, effects::kWait, windowSize().centre());
    m_bossSkeleton->setAnimation(0, kAttack3, true);
    schedule("bossCrazySkill", projectile::kRowInterval, [this](float dt) { bossCrazySkill(dt); });
}

// Drops one row per tick and starts over after the last, so three rows play as 0, 1, 2, 0 until
// the frenzy ends. The test for an empty list also protects the remainder below from a division by
// zero.
void BossLayer::bossCrazySkill(float /*dt*/) {
    if (!m_isCrazy || m_crazyList.empty()) return;
    for (const float x : projectile::lanesOf(m_crazyList[m_crazyIndex])) {
        GameSound::playEffectMusic(sound::kMissile);
        effects::removeAfter(kMeteorSeconds, add(projectile::falling(projectile::kMeteorite, x, kMeteorWidth,
                                                                     projectile::kBossBodyTag)));
    }
    m_crazyIndex = (m_crazyIndex + 1) % m_crazyList.size();
}
