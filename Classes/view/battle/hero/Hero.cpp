/*
 * Builds the hero as one node that holds a character skeleton, a set of hidden effect skeletons
 * and a physics body. Requests come in through setJumpState for the character and setBgState for
 * the effects, which are looked up by name. The way back runs through the character's completion
 * listener, which raises a BattleControl flag and posts an event when certain animations end. The
 * body is replaced, not resized, when the scale changes, so it should be fetched anew through
 * getHeroBody.
 */
#include "view/battle/hero/Hero.h"

#include "engine/scene/Director.h"
#include "view/battle/BattleEffects.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/world/ObjectTags.h"

using namespace engine;

namespace {

constexpr float kCharacterScale = 0.8f;
constexpr Vec2 kFeet{0, -50};
constexpr float kStartY = 300;
constexpr Vec2 kBodyOffset{0, -10};
constexpr Vec2 kNewBodyVelocity{0, 1000};
constexpr int kBlinks = 10;
constexpr float kBlinkSeconds = 2;

std::string characterOf(int roleId) {
    return "Character" + std::to_string(role::numberOf(roleId));
}

// Anything but exactly 2 or 3 gives the first look, including the 0 that showEffect passes by
// default.
const char* flightAnimation(float look) {
    if (look == 2) return "EffectWait_2";
    return look == 3 ? "EffectWait_3" : "EffectWait_1";
}

}  // namespace

bool Hero::init(int heroId) {
    setHeroId(heroId);
    if (!spineInit()) return false;
    setTag(tag::kHero);
    setPosition(windowSize().width / 2, kStartY);
    attachBody(1);
    return true;
}

// Only the character decides the result: an effect skeleton that fails to load does not make init
// fail. The listener sits on the character alone, so the end of an effect's animation is not
// reported.
bool Hero::spineInit() {
    m_character = add(SkeletonNode::create(characterOf(battle().getHeroID()), kCharacterScale));
    m_character->setPosition(kFeet);
    m_character->setCompleteListener(
        [this](int track) { onAnimationComplete(m_character->getCurrentAnimation(track)); });

    m_flight = addEffect("dash");
    m_magnet = addEffect("magnet");
    m_shield = addEffect("barrier");
    m_invincibility = addEffect("invincibility");
    m_blueSkill = addEffect("BlueSkill");
    m_burn = addEffect("burn");
    m_electrocution = addEffect("electrocution");
    m_sun = addEffect("sunshine");
    m_finFunnel = addEffect("finfunnel");
    // A second copy of the same skeleton plays the shot, so that the first can go on with its
    // waiting loop meanwhile.
    m_finFunnelShot = addEffect("finfunnel");
    m_reverse = addEffect("reverse");

    m_burn->setPosition(kFeet);
    // The reverse effect gets its loop here once; setBgState later only switches its visibility.
    m_electrocution->setPosition(kFeet);
    m_reverse->setAnimation(0, effects::kWait, true);
    return m_character->isLoaded();
}

SkeletonNode* Hero::addEffect(const char* skeleton) {
    SkeletonNode* effect = add(SkeletonNode::create(skeleton));
    effect->setVisible(false);
    return effect;
}

// A scale of 1.5 gives a box of 54 by 105. The offset and the upward starting speed do not grow
// with it.
void Hero::attachBody(float scale) {
    const auto body = PhysicsBody::box({kBodySize.width * scale, kBodySize.height * scale});
    body->setMaterial(0, 0);
    body->setMasks(category::kHero, category::kBoundary, category::kAll);
    body->setTag(tag::kHero);
    body->setOffset(kBodyOffset);
    body->setVelocity(kNewBodyVelocity);
    setAttachment(body);
}

// Comparing floats exactly works here because small whole numbers have exact float values. A harm
// outside the enum changes nothing. A harm leaves the character hidden until a call with kUnharmed
// brings it back.
void Hero::setJumpState(std::string_view animation, float loop, float, float harm) {
    if (harm == float{kUnharmed}) {
        m_character->setAnimation(0, animation, loop > 0);
        m_character->setVisible(true);
        m_burn->setVisible(false);
        m_electrocution->setVisible(false);
    } else if (harm == float{kBurnt} || harm == float{kElectrocuted}) {
        SkeletonNode* effect = harm == float{kBurnt} ? m_burn : m_electrocution;
        m_character->setVisible(false);
        effect->setVisible(true);
        effect->setAnimation(0, effects::kWait, true);
    }
}

// Gives null for an unknown name. The burn and electrocution effects are not in the table, since
// setJumpState alone controls them.
SkeletonNode* Hero::findEffect(std::string_view effect) const {
    static constexpr std::pair<std::string_view, SkeletonNode * Hero::*> kEffects[] = {
        {heroeffect::kFlight, &Hero::m_flight},   {heroeffect::kShield, &Hero::m_shield},
        {heroeffect::kMagnet, &Hero::m_magnet},   {heroeffect::kInvincible, &Hero::m_invincibility},
        {heroeffect::kSun, &Hero::m_sun},         {heroeffect::kBlueSkill, &Hero::m_blueSkill},
        {heroeffect::kReverse, &Hero::m_reverse}, {heroeffect::kFinFunnel, &Hero::m_finFunnel},
    };
    for (const auto& [name, member] : kEffects) {
        if (name == effect) return this->*member;
    }
    return nullptr;
}

bool Hero::isEffectShown(std::string_view effect) const {
    const SkeletonNode* skeleton = findEffect(effect);
    return skeleton && skeleton->isVisible();
}

void Hero::setBgState(std::string_view effect, float look, float show, float funnelMove) {
    SkeletonNode* skeleton = findEffect(effect);
    if (!skeleton) return;
    if (show < 0) return skeleton->setVisible(false);
    // The fin funnel is handled before the visibility test because it must accept a shot while it
    // is already on view.
    if (skeleton == m_finFunnel) return setFinFunnel(show, funnelMove);
    // Repeated calls must not restart a running loop. It also means that a new look takes effect
    // only after the effect has been hidden.
    if (skeleton->isVisible()) return;

    skeleton->setVisible(true);
    if (skeleton == m_flight) {
        skeleton->setAnimation(0, flightAnimation(look), true);
    } else if (skeleton != m_reverse) {
        skeleton->setAnimation(0, skeleton == m_shield ? "EffectWait_1" : effects::kWait, true);
    }
}

// Unlike the other effects, a show of 0 does nothing here. Appearing plays the entrance once and
// queues the waiting loop behind it.
void Hero::setFinFunnel(float show, float move) {
    if (show == 0) return;
    m_finFunnel->setVisible(true);
    if (move == float{kFunnelAppear}) {
        m_finFunnelShot->setVisible(false);
        m_finFunnel->setAnimation(0, effects::kIn, false);
        m_finFunnel->addAnimation(0, effects::kWait, true);
    } else if (move == float{kFunnelShoot}) {
        m_finFunnelShot->setVisible(true);
        m_finFunnelShot->setAnimation(0, "EffectIn_Shoot", false);
    }
}

// Scales only the character and the flight effect; the other effects keep their size.
void Hero::setHeroScale(float scale) {
    m_character->setScale(scale);
    m_flight->setScale(scale);
    attachBody(scale);
}

// Taking the absolute value first keeps the size and makes repeated calls harmless: 1.2 becomes
// -1.2 for left and stays so.
void Hero::face(bool right) {
    setScaleX(right ? std::abs(getScaleX()) : -std::abs(getScaleX()));
}

void Hero::heroBlink() {
    // 2 seconds over 10 blinks, halved, is 0.1 seconds hidden and 0.1 shown. Each round ends with
    // show, so a finished blink leaves the character visible.
    constexpr float kHalfBlink = kBlinkSeconds / kBlinks / 2;
    // Ends an earlier blink so that two do not overlap. These are the character's actions, so a
    // move running on the hero node itself goes on.
    m_character->stopAllActions();
    m_character->run(act::repeat(
        act::sequence({act::hide(), act::delay(kHalfBlink), act::show(), act::delay(kHalfBlink)}), kBlinks));
}

// Only the change from off to on blinks; repeating true does not start over, and false does not
// cut a blink short.
void Hero::setHeroHide(bool hide) {
    if (hide && !m_hitBlink) heroBlink();
    m_hitBlink = hide;
}

// Each flag is set before its event is posted, so a listener that runs at once already finds it
// raised. Animations not named here end without notice.
void Hero::onAnimationComplete(std::string_view animation) {
    if (animation == heroanim::kReady) {
        battle().setJumpStateUpOk(true);
        Events::post(battleevent::kJumpReadyOver);
    } else if (animation == heroanim::kAgain) {
        battle().setJumpAgain1Ok(true);
        Events::post(battleevent::kJumpAgainOver);
    } else if (animation == heroanim::kAgainSuspend) {
        // The flag is raised in wall mode only, while the event goes out in every mode.
        if (battle().getGameMod() == gamemode::kWall) battle().setJumpAgain2Ok(true);
        Events::post(battleevent::kJumpAgainOver);
    } else if (animation == heroanim::kDeath1) {
        battle().setJumpDeath1Ok(true);
        Events::post(battleevent::kJumpDeathOver);
    } else if (animation == heroanim::kLand) {
        battle().setJumpLandStateEnter(true);
        Events::post(battleevent::kJumpLandOver);
    }
}
