/*
 * Turns touches and tilt into the hero's movement and keeps the hero within the window. The touch
 * handlers mostly record the finger, and depending on the game mode also raise BattleControl
 * flags, change the jump state or start a lane move; tilt readings only update a stored speed.
 * updatePos then takes the hero's current position, adds the steering, limits it, turns surplus
 * height into world scroll and writes the result back. m_HeroPos is therefore a working copy that
 * each update overwrites.
 */
#include "view/battle/hero/HeroLayer.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "util/GameSound.h"
#include "view/battle/BattleScene.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/hero/Hero.h"
#include "view/battle/states/JumpStates.h"
#include "view/battle/states/StateHelpers.h"

using namespace engine;

namespace {

constexpr float kHeroScale = 1.2f;
constexpr int kSpriteTag = 10001;

constexpr float kTiltInterval = 0.1f;
constexpr double kSpeedPerG = 2400;
// Each reading makes up most of the new speed, and the old speed the rest.
constexpr double kNewTiltShare = 0.95;
constexpr float kOldTiltShare = 0.05f;
constexpr float kTiltSpeedToTurn = 40;

constexpr float kFingerAcceleration = 2000;
/// The longest step towards the finger; from this near the hero goes straight to it.
constexpr float kFingerStep = 16;
constexpr float kTapSlack = 10;
/// A tap on the attack button, at these fractions of the window, is no double jump.
constexpr Vec2 kAttackButtonCorner{0.5f, 0.1f};
constexpr float kAttackButtonSide = 93;
constexpr float kLaneMoveSeconds = 0.1f;

constexpr float kSideMargin = 35;
constexpr float kWallModeMargin = 110;
constexpr float kLowestY = -150;

// Sideways steering needs both the player's control and one of these modes; updatePos asks this
// for finger and tilt alike.
bool canSteer() {
    const int mode = battle().getGameMod();
    return battle().getControlEnble() &&
           (gamemode::isClimbing(mode) || mode == gamemode::kReward || mode == gamemode::kMonsterReward);
}

/// Negates `value` while the reverse prop works.
float steered(float value) {
    return battle().getReDirectEnbale() ? -value : value;
}

// This height serves two rules: a finger above it does not steer, and the hero does not rise past
// it because the world scrolls instead.
float middleY() {
    return windowSize().height / 2;
}

}  // namespace

// resetHero returns silently when no hero could be created, so looking for the current hero is how
// failure is noticed.
bool HeroLayer::init() {
    m_HeroPos = windowSize().at(0.5f, 0.25f);
    resetHero(1, battle().getHeroLevel());
    return getCurrHeroHelper() != nullptr;
}

// Both arguments are ignored. The scale is set on the hero node, so it enlarges the character and
// its effects together.
void HeroLayer::resetHero(int, int) {
    const auto hero = Hero::create(battle().getHeroType());
    if (!hero) return;
    hero->setScale(kHeroScale);
    m_heroes.push_back(hero);
    addChild(hero);
}

Node* HeroLayer::getSpriteHelper(Node* node) {
    return node->getChildByTag(kSpriteTag);
}

void HeroLayer::onEnter() {
    listenToTilt(kTiltInterval, [this](Vec2 tilt) { onAcceleration(tilt); });
    setTouchMode(TouchMode::kLeftover);
    const auto resumeMusic = [] { GameSound::playBackgroundMusic(sound::kMusicInGame); };
    const auto hideHero = [this] { getCurrHeroHelper()->setVisible(false); };
    listen(battleevent::kRewardLevelsEnd, resumeMusic, Hearing::kAlways);
    listen(battleevent::kVortexTouched, hideHero, Hearing::kAlways);
}

void HeroLayer::onExit() {
    Events::removeAll();
}

// From rest, a steady tilt of 0.5 gives 1140, then 1197, and settles at 1200 pixels a second,
// before sensitivity is applied. While steering is off, the last speed is kept.
void HeroLayer::onAcceleration(Vec2 tilt) {
    if (!battle().getControlEnble() || !battle().getGravityControl()) return;
    m_HeroVel.x = steered(static_cast<float>(m_HeroVel.x * kOldTiltShare + tilt.x * kNewTiltShare * kSpeedPerG));
}

// The start point is kept for the release, which measures taps and swipes from it. Wall mode
// reacts to the press itself, and not while the hero is still changing sides.
bool HeroLayer::onTouchBegan(const Touch& touch) {
    setHeroADD(0);
    setStartPoint(touch.location);
    m_touchPoint = touch.location;
    if (battle().getGameMod() == gamemode::kWall && !battle().getIsNinjaMove()) tapInWallMode();
    return true;
}

// On the wall a tap asks for a jump; in the air it sends the hero to the other wall. The side is
// flipped before the hero is turned and pulled, and IsNinjaMove then blocks further taps. In other
// jump states a tap does nothing.
void HeroLayer::tapInWallMode() {
    BattleControl& control = battle();
    if (fsm::jump().isIn<JumpNinjiaState>()) {
        control.setJumpUpNinjaOk(true);
    } else if (fsm::jump().isIn<JumpNinjiaJumpState, JumpNinjiaAgainSuspendState, JumpNinjiaDownState>()) {
        control.setJumpAgainNinjaOk(true);
        control.setIsNinjaLeftSide(!control.getIsNinjaLeftSide());
        control.setIsNinjaMove(true);
        states::turnToWall(getCurrHeroHelper());
        states::pullToWall(BattleScene::running());
    }
}

void HeroLayer::onTouchMoved(const Touch& touch) {
    m_touchPoint = touch.location;
    m_touchDelta = touch.delta();
}

// Releasing the finger clears its position but not the start point, which the double jump and the
// lane change still need.
void HeroLayer::onTouchEnded(const Touch& touch) {
    releaseFinger();
    const int mode = battle().getGameMod();
    if (gamemode::isClimbing(mode)) {
        if (isDoubleJump(touch.location)) fsm::jump().changeState<JumpAgain1State>();
    } else if (mode == gamemode::kMissile) {
        Events::post(battleevent::kBulletTimeCombo);
        // A release exactly where the touch began counts as a swipe to the right.
        changeLane(touch.location.x >= getStartPoint().x);
    } else if (mode == gamemode::kWaiting && !battle().getIsPvpRunning()) {
        battle().setJumpStartOk(true);
    }
}

// A cancelled touch stops the steering but triggers no jump or lane change.
void HeroLayer::onTouchCancelled(const Touch&) {
    releaseFinger();
}

void HeroLayer::releaseFinger() {
    setHeroADD(0);
    m_touchPoint.reset();
    m_touchDelta = {};
}

// Only two roles can do this, and only while rising, hanging or falling. A finger that moved 10
// pixels or more on either axis was steering, so it is no tap; with tilt control that test is
// waived, since the finger does not steer.
bool HeroLayer::isDoubleJump(Vec2 location) const {
    const BattleControl& control = battle();
    const bool hasDoubleJump = control.getHeroID() == role::kSecond || control.getHeroID() == role::kFourth;
    const bool isAirborne = fsm::jump().isIn<JumpUpState, JumpSuspendState, JumpDownState>();
    const Vec2 travel = location - getStartPoint();
    const bool isTap = std::abs(travel.x) < kTapSlack && std::abs(travel.y) < kTapSlack;
    const Vec2 corner = windowSize().at(kAttackButtonCorner.x, kAttackButtonCorner.y);
    const Rect attackButton{corner.x, corner.y, kAttackButtonSide, kAttackButtonSide};

    return hasDoubleJump && isAirborne && control.getJumpAgain1Ok() && (isTap || control.getGravityControl()) &&
           !attackButton.contains(location);
}

void HeroLayer::changeLane(bool right) {
    const int lane = battle().getBulletModHeroPI() + (right ? 1 : -1);
    // Swipes during a move or past the outer lanes are dropped, not queued. The lock is taken only
    // after these checks, so a refused swipe does not block the next one.
    if (!m_laneMoveReady || lane < 0 || lane >= kMissileLaneCount) return;
    m_laneMoveReady = false;
    battle().setBulletModHeroPI(lane);

    // The lock is released only here, so the move must be allowed to run to its end.
    const auto arrive = [this] {
        director().setTimeScale(1);
        m_laneMoveReady = true;
        battle().setBulletCombo(true);
    };
    Hero* hero = getCurrHeroHelper();
    // The distance is measured from where the hero really is, so small deviations do not add up
    // over several moves. The height is left alone.
    const Vec2 way{battle().getMissilePosition(lane) - hero->getPositionX(), 0};
    hero->run(act::sequence({act::moveBy(kLaneMoveSeconds, way), act::call(arrive)}));
}

// The order matters: finger steering comes before the limits, scrolling needs the final height,
// and the game-over check must see the position already written back.
void HeroLayer::updatePos(float dt) {
    BattleControl& control = battle();
    m_HeroPos = m_stepStart = getCurrHeroHelper()->getPosition();

    const bool byTilt = control.getGravityControl();
    const bool fingerSteers = m_touchPoint && m_touchPoint->y <= middleY() && !control.getJumpBlock1();
    if (!byTilt && canSteer() && fingerSteers) steerByFinger(dt);
    // Cleared only after fingerSteers has read it, so the block lasts for one update.
    control.setJumpBlock1(false);
    keepOnScreen();
    if (byTilt && canSteer()) m_HeroPos.x += dt * m_HeroVel.x * control.getControlSpeedPer();

    scrollWorld();
    getCurrHeroHelper()->setPosition(m_HeroPos);
    faceTravel();
    checkGameOver();
}

void HeroLayer::steerByFinger(float dt) {
    const float sensitivity = battle().getControlSpeedPer();
    if (battle().getTouchControl1() != 0) {
        const float toFinger = m_touchPoint->x - m_HeroPos.x;
        if (std::abs(toFinger) > kFingerStep) {
            // HeroADD is a step in pixels per update, hence dt twice. At 60 updates a second it
            // grows by about 0.56 each time and reaches the limit of 16 after 29 updates, roughly
            // half a second. A new touch or a release sets it back to 0.
            setHeroADD(std::min(getHeroADD() + kFingerAcceleration * dt * dt, kFingerStep));
            const float step = steered(getHeroADD()) * sensitivity;
            m_HeroPos.x += toFinger > 0 ? step : -step;
            setmLookRightTouched(toFinger > 0);
        } else {
            m_HeroPos.x += toFinger * sensitivity;
        }
    }
    if (battle().getTouchControl2()) {
        // Starts from the position before this update, so when both touch controls are on, the
        // drag replaces the run to the finger.
        m_HeroPos.x = m_stepStart.x + steered(m_touchDelta.x);
        setmLookRightTouched(m_touchDelta.x > 0);
    }
}

// In a window 640 wide, x stays within 110 to 530 in wall mode and 35 to 605 otherwise. The window
// must be at least twice the margin wide, as std::clamp needs its limits in order.
void HeroLayer::keepOnScreen() {
    const bool inWallMode = battle().getGameMod() == gamemode::kWall;
    const float margin = inWallMode ? kWallModeMargin : kSideMargin;
    const float x = std::clamp(m_HeroPos.x, margin, windowSize().width - margin);
    // Being held back by the limit means the hero has reached a wall, where gravity would pull it
    // down. The test needs the old x, so it comes before the assignment.
    if (inWallMode && x != m_HeroPos.x) getCurrHeroHelper()->getHeroBody()->setGravityEnabled(false);
    m_HeroPos = {x, std::max(m_HeroPos.y, kLowestY)};
}

// In a window 960 high, a hero at 500 is put back to 480 and the world is told to scroll by 20.
// The notice goes first because the assignment wipes out the surplus.
void HeroLayer::scrollWorld() {
    if (m_HeroPos.y <= middleY()) return;
    BattleScene::notify({.type = HeroNtf::kWorld, .scroll = m_HeroPos.y - middleY()});
    m_HeroPos.y = middleY();
}

void HeroLayer::faceTravel() {
    // The double jump states keep the facing they started with.
    if (fsm::jump().isIn<JumpAgain1State, JumpAgain2State>()) return;
    if (!battle().getGravityControl()) {
        getCurrHeroHelper()->face(getmLookRightTouched());
    } else if (battle().getGameMod() != gamemode::kMissile && std::abs(m_HeroVel.x) > kTiltSpeedToTurn) {
        getCurrHeroHelper()->face(m_HeroVel.x > 0);
        setLookRight(m_HeroVel.x < 0);
    }
}
