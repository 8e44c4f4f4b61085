/*
 * Plays a battle one frame at a time. Each act() first updates the Lookout, then chooses by game
 * mode: a tap to start, a wall change, a missile swipe, or steering followed by an attack.
 * Steering asks planRoute for a target x and turns it into a finger's place, a tilt or a key
 * press. Taps and swipes share one cooldown and lift the steering finger first. Timing is counted
 * in calls to act(), so it must run exactly once before each step of the director.
 */
#include "tools/play/autoplay/Autoplayer.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/platform/KeyTilt.h"
#include "engine/scene/Director.h"
#include "view/battle/BattleScene.h"
#include "view/battle/boss/BossLayer.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/control/BattleIds.h"
#include "view/battle/hero/Hero.h"
#include "view/battle/hero/HeroLayer.h"
#include "view/battle/states/JumpStates.h"
#include "view/battle/states/StateMachineControlLayer.h"
#include "view/battle/world/ObjectTags.h"

namespace play {
namespace {

using engine::director;
using engine::kFullKeyTilt;
using engine::Vec2;

constexpr int kFramesPerTiltReading = 6;
/// Of the hero's speed at a reading, this much is left from the reading before.
constexpr float kTiltMemory = 0.05f;
// What a tilt of 1 adds to the speed at one reading: 2400 * 0.95 = 2280. With the 5% kept from
// before, a steady tilt of 1 settles at 2400.
constexpr float kSpeedPerG = 2400 * (1 - kTiltMemory);
constexpr float kFrame = 1.f / kFramesPerSecond;
constexpr int kFramesBetweenTouches = 6;
/// From a key going down to the hero moving, as the tilt is eased and read.
constexpr int kKeyLag = 5;
/// A fraction of the window: clear of the attack button, in the half where a finger steers.
constexpr float kFingerHeight = 0.3f;
constexpr int kFramesPerPose = 5;  // landing, and then crouching

/// A pickup that has been in view this long is not worth more of the time and health.
constexpr int kPatience = 7 * kFramesPerSecond;
constexpr float kWallWarning = 290;
constexpr float kPerfectGap = 140;
constexpr float kMissileNose = 95;  // from the middle of its body to where a gap of 0 is measured
constexpr float kAimTolerance = 110;

bool isStage(int goal) {
    return battle().getBattleMod() == battlemode::kStage && battle().getBattleType() == goal;
}

// The value that planRoute gives to reaching a thing. Medicine counts by the health it can
// restore, capped at 25 points: 10 missing gives 250, 40 missing gives 625, and full health gives
// 0.
float worthOf(const Sighting& thing) {
    if (thing.framesInView > kPatience) return 0;
    if (isStompable(thing.tag)) return isStage(stagegoal::kMonsters) ? 900 : isStage(stagegoal::kTime) ? 0 : 250;
    const int missingHP = battle().getHeroSettingHP() - battle().getHeroHP();
    switch (thing.tag) {
        case tag::kSilver: return 1.5f;
        case tag::kPlaymate: return 2;
        case tag::kGold: return 12;
        case tag::kMedicineSmall: return 15;
        case tag::kMedicine: return 25.f * static_cast<float>(std::min(missingHP, 25));
        case tag::kStar: return 800;
        case tag::kStoneRed: return battle().getGameMod() == gamemode::kBoss ? 700 : 150;
        case tag::kStoneYellow:
        case tag::kShield: return 300;
        case tag::kStoneBlue:
        case tag::kStoneGreen:
        case tag::kMagnet: return 100;
        case tag::kReverse: return -10;
        default: return 0;
    }
}

/// The tutorial holds the run until the attack button has been pressed.
bool isAskedToAttack(const BattleScene& scene) {
    return scene.isPaused() && battle().getGuideMod() && !battle().getGuideModPause() && battle().getRedCardTimes() > 0;
}

}  // namespace

Autoplayer::Autoplayer(Skill skill) {
    // Seeded by the time, so that every attempt slips differently and none draws on the game's chance.
    if (skill == Skill::kHuman) m_keys.emplace(static_cast<unsigned>(engine::Clock::microseconds()));
}

// The autoplayer may outlive the director, and then there is no tilt or touch left to undo.
Autoplayer::~Autoplayer() {
    if (engine::Director::exists()) letGo();
}

void Autoplayer::letGo() {
    director().setTilt({});
    liftFinger();
}

void Autoplayer::liftFinger() {
    // The exchange empties m_finger before the touch ends, so a second call does nothing and no
    // touch is ended twice.
    if (const auto place = std::exchange(m_finger, std::nullopt)) director().touchEnded(*place);
}

bool Autoplayer::canPlay() {
    const BattleScene* scene = BattleScene::running();
    return scene && (!scene->isPaused() || isAskedToAttack(*scene));
}

void Autoplayer::act() {
    BattleScene* scene = BattleScene::running();
    if (!scene) return;
    ++m_frame;
    // Runs in every mode, even those that do not steer, because the Lookout takes speeds from the
    // difference between consecutive frames.
    m_lookout.watch(*scene);
    const bool standing = fsm::jump().isIn<JumpLandState>() || fsm::jump().isIn<JumpReadyState>();
    m_framesStanding = standing ? m_framesStanding + 1 : 0;
    switch (battle().getGameMod()) {
        case gamemode::kWaiting: return tap(engine::windowSize().centre());
        case gamemode::kWall: return changeWalls(*scene);
        case gamemode::kMissile: return dodgeMissiles(*scene);
        default: steer(*scene); attack(*scene);
    }
}

/// The game reads the tilt ten times a second, and a change of the hero's speed gives away when.
bool Autoplayer::isTiltAboutToBeRead(const BattleScene& scene) {
    // A change seen at frame 13 was made in the step after frame 12, so 12 is noted and the next
    // readings are due at 18 and 24. While the speed stays the same, the old beat carries on. This
    // must be called every frame, or a change would be dated too late.
    const float tiltSpeed = scene.getHeroLayer()->getHeroVel().x;
    if (tiltSpeed != m_lastTiltSpeed) m_tiltReadFrame = m_frame - 1;
    m_lastTiltSpeed = tiltSpeed;
    return (m_frame - m_tiltReadFrame) % kFramesPerTiltReading == 0;
}

void Autoplayer::steer(BattleScene& scene) {
    if (!battle().getGravityControl()) return steerByFinger(scene);
    if (m_keys) return steerByKeys(scene);
    steerByTilt(scene);
}

/// Plans from where the keys that are decided already will leave the hero.
void Autoplayer::steerByKeys(BattleScene& scene) {
    if (m_keys->wantsDecision()) {
        Arc arc = currentArc(scene);
        // A key chosen now waits 15 frames in the queue and takes 5 more to move the hero, so the
        // route is planned with 20 unsteered frames.
        arc.unsteered = HumanKeys::kReactionFrames + kKeyLag;
        // Reversed controls flip both the travel still to come and the distance handed to
        // decide(), which thinks in key directions.
        const float sense = battle().getReDirectEnbale() ? -1.f : 1.f;
        const float x = scene.getHero()->getPositionX() +
                        m_keys->travelToCome() * kSteeringSpeed * battle().getControlSpeedPer() * sense;
        const int frames = arc.unsteered + HumanKeys::kBeatFrames;
        const float target = planRoute(m_lookout.getSightings(), worthOf, arc, x, frames);
        m_keys->decide((target - x - arc.blownIn(frames)) * sense);
    }
    // Takes one key off the queue each frame, whether or not one was decided. The refill above
    // happens at 15 or fewer, so the queue is never empty here.
    m_keys->press();
}

void Autoplayer::steerByFinger(BattleScene& scene) {
    const float target = planRoute(m_lookout.getSightings(), worthOf, currentArc(scene),
                                   scene.getHero()->getPositionX(), kFramesPerTiltReading);
    const Vec2 place{target, engine::windowSize().height * kFingerHeight};
    // The exchange yields the finger's former place: if there was one, this is a move, otherwise a
    // new touch.
    if (std::exchange(m_finger, place)) return director().touchMoved(place);
    director().touchBegan(place);
}

void Autoplayer::steerByTilt(BattleScene& scene) {
    if (!isTiltAboutToBeRead(scene)) return;
    const Arc arc = currentArc(scene);
    const float x = scene.getHero()->getPositionX();
    const float target = planRoute(m_lookout.getSightings(), worthOf, arc, x, kFramesPerTiltReading);
    // Pixels per frame that the hero must add himself, since the wind and his drift cover the
    // blownIn part.
    const float step = (target - x - arc.blownIn(kFramesPerTiltReading)) / kFramesPerTiltReading;
    const float speed =
        step * kFramesPerSecond / battle().getControlSpeedPer() * (battle().getReDirectEnbale() ? -1.f : 1.f);
    // Solves the reading's formula for the tilt. With a last speed of 200 and 580 wanted, it is
    // (580 - 200 * 0.05) / 2280 = 0.25. The clamp keeps it within what the arrow keys can reach.
    director().setTilt(
        {std::clamp((speed - m_lastTiltSpeed * kTiltMemory) / kSpeedPerG, -kFullKeyTilt, kFullKeyTilt), 0});
}

// Describes the hero's flight in pixels and frames, so speeds are multiplied by kFrame once and
// accelerations twice.
Arc Autoplayer::currentArc(BattleScene& scene) const {
    const engine::PhysicsBody& body = *scene.getHeroBody();
    const Vec2 gravity = scene.getPhysicsWorld().getGravity() * kFrame * kFrame;
    Arc arc{.y = scene.getHero()->getPositionY(),
            .speed = body.getVelocity().y * kFrame,
            .gravity = body.getGravityEnabled() || m_framesStanding > 0 ? gravity.y : 0,
            .drift = body.getVelocity().x * kFrame,
            .wind = gravity.x,
            .invincible = battle().getIsFlying()};
    // On a ladder the body's own speed says nothing of the coming jump, so the take-off speed
    // replaces it. Standing is the wait that is left of the two poses, at least 1: after 3 frames,
    // 2 * 5 - 3 = 7.
    if (m_framesStanding > 0) {
        const bool landing = fsm::jump().isIn<JumpLandState>();
        arc.standing = std::max(1, 2 * kFramesPerPose - m_framesStanding);
        arc.unsteered = landing ? kFramesPerTiltReading : 0;
        arc.speed = battle().getHeroJumpUpSpeed() * kFrame;
    }
    return arc;
}

void Autoplayer::attack(const BattleScene& scene) {
    if (battle().getRedCardTimes() < 1) return;
    const int red = battle().getRedCardID();
    // Cards in this range need the target within kAimTolerance to either side. With others it is
    // enough that the target is above the hero.
    const bool aimed = red >= card::kRedSword && red <= card::kRedBigGunToo;
    const Vec2 hero = scene.getHero()->getPosition();
    const auto inSights = [&](Vec2 target) {
        return target.y > hero.y && (!aimed || std::abs(target.x - hero.x) < kAimTolerance);
    };
    bool worthwhile = isAskedToAttack(scene);
    if (battle().getGameMod() == gamemode::kBoss) {
        worthwhile |= scene.getBossLayer()->isActive() && inSights(battle().getBossPosition());
    } else {
        worthwhile |= std::ranges::any_of(m_lookout.getSightings(), [&](const Sighting& thing) {
            return isStompable(thing.tag) && inSights(thing.centre);
        });
    }
    // While the touch cooldown runs, this tap is dropped, and the next frame judges the situation
    // afresh.
    if (worthwhile) tap(engine::windowSize().at(0.5f, 0.1f) + Vec2{5, 5});
}

/// One tap leaves the wall, and a second turns the hop into a crossing.
void Autoplayer::changeWalls(const BattleScene& scene) {
    const Vec2 centre = engine::windowSize().centre();
    const Vec2 hero = scene.getHero()->getPosition();
    if (battle().getIsNinjaMove()) m_crossing = false;
    // Judged anew on each frame in this state and kept after it, so that the taps go on through
    // the hop until getIsNinjaMove() clears the flag.
    if (fsm::jump().isIn<JumpNinjiaState>()) {
        m_crossing = std::ranges::any_of(m_lookout.getSightings(), [&](const Sighting& thing) {
            // Measured to the monster's lower edge: centre 500, height 80 and a hero at 200 give
            // 260, which is under 290 and calls for a crossing if both are on the same side.
            const float ahead = thing.centre.y - thing.size.height / 2 - hero.y;
            return tag::isMonster(thing.tag) && (thing.centre.x < centre.x) == (hero.x < centre.x) && ahead > 0 &&
                   ahead < kWallWarning;
        });
    }
    if (m_crossing) tap(centre);
}

/// Waits for the last moment, which scores a "Perfect", then takes the neighbouring lane that is clear for longer.
void Autoplayer::dodgeMissiles(const BattleScene& scene) {
    const Vec2 hero = scene.getHero()->getPosition();
    const auto gapIn = [&](int lane) {
        // Minus infinity, so that a lane beyond the edge always loses to a real neighbour.
        if (lane < 0 || lane >= kMissileLaneCount) return -Sighting::kFar;
        // An empty lane scores the window's height less its distance from the middle lane, so
        // between two empty lanes the one nearer the middle wins.
        float nearest = engine::windowSize().height - static_cast<float>(std::abs(lane - kMissileLaneCount / 2));
        for (const Sighting& thing : m_lookout.getSightings()) {
            const bool inLane = std::abs(thing.centre.x - battle().getMissilePosition(lane)) < thing.size.width;
            const bool passed = thing.centre.y + thing.size.height < hero.y;
            if (thing.tag == tag::kProjectile && inLane && !passed)
                nearest = std::min(nearest, thing.centre.y - kMissileNose - hero.y);
        }
        return nearest;
    };
    const int lane = battle().getBulletModHeroPI();
    if (gapIn(lane) > kPerfectGap || !battle().getBulletCombo()) return;
    const Vec2 centre = engine::windowSize().centre();
    touch(centre, centre + Vec2{gapIn(lane + 1) > gapIn(lane - 1) ? 100 : -100, 0});
}

void Autoplayer::touch(Vec2 from, Vec2 to) {
    // Dropped, not queued: callers repeat their request on later frames for as long as it still
    // makes sense.
    if (m_frame < m_nextTouchFrame) return;
    m_nextTouchFrame = m_frame + kFramesBetweenTouches;
    // Emptying m_finger here makes the next steerByFinger begin a new touch instead of moving one
    // that has ended.
    liftFinger();
    director().touchBegan(from);
    if (to != from) director().touchMoved(to);
    director().touchEnded(to);
}

}  // namespace play
