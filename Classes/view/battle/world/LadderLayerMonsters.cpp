// What happens when the hero or a card attack touches a monster.
#include <algorithm>

#include "engine/scene/DigitLabel.h"
#include "engine/scene/Director.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "model/Player.h"
#include "util/AttributeInfo.h"
#include "util/GameSound.h"
#include "view/battle/BattleEffects.h"
#include "view/battle/BattleScene.h"
#include "view/battle/HeroNtf.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/hero/Hero.h"
#include "view/battle/states/JumpStates.h"
#include "view/battle/states/StateMachineControlLayer.h"
#include "view/battle/world/LadderLayer.h"
#include "view/battle/world/ObjectBodies.h"
#include "view/battle/world/ObjectTags.h"

using namespace engine;

namespace {

struct Bounty {
    int tag;
    int points;
};

constexpr Bounty kBounties[] = {
    {tag::kSeaSnakeBig, 2400},      {tag::kSeaSnakeNormal, 1800},    {tag::kSeaSnakeSmall, 1200},
    {tag::kFlyerBig, 4000},         {tag::kFlyerNormal, 3000},       {tag::kFlyerSmall, 2000},
    {tag::kPiranhaBig, 1500},       {tag::kPiranhaNormal, 1000},     {tag::kPiranhaSmall, 500},
    {tag::kBonusMonsterSmall, 100}, {tag::kBonusMonsterNormal, 500}, {tag::kBonusMonsterBig, 2000},
};

constexpr float kScoreShownFor = 2;
constexpr Size kScoreDigit{27, 37};
constexpr Vec2 kScoreAfterPlus{22, 0};
constexpr float kOrbFlight = 1;
constexpr float kOrbTrailLingers = 2;
constexpr int kOrbZ = battlez::kHud + 1;
constexpr float kHitFlash = 0.3f;
/// For this long after a hit, no monster hurts the hero again.
constexpr float kHitCooldown = 2;

// A monster without a table entry is worth 0, and the attack bonus isn't added either. With a
// bonus of 50, a normal flyer would give 3000 + 50 = 3050.
int killScore(int monsterTag) {
    const auto* bounty = std::ranges::find(kBounties, monsterTag, &Bounty::tag);
    if (bounty == std::end(kBounties)) return 0;
    const int level = player().getAttributeAttack();
    return bounty->points + AttributeInfo::getInstance()->getDescribeNum("attack", level);
}

// The test is a range of tag numbers, so the order of the tags matters: a monster numbered outside
// the two ends adds nothing to the meter.
int meterIncrement(int monsterTag) {
    const bool feedsMeter = tag::within(monsterTag, tag::kSeaSnakeBig, tag::kPiranhaSmall);
    return feedsMeter ? battle().getMonsterStar(monsterTag) : 0;
}

// The sign and the digits share one layer, so a single action hides both. After two seconds the
// layer is hidden but not removed; it stays a child of the node it was placed on.
RefPtr<Node> floatingScore(int score) {
    auto sign = Layer::create();
    sign->add(Sprite::create("gameNum_add.png"))->setAnchor(anchor::kBottomLeft);
    effects::place(sign, DigitLabel::create(std::to_string(score), "gameNum.png", kScoreDigit), kScoreAfterPlus);
    sign->run(act::sequence({act::delay(kScoreShownFor), act::hide()}));
    return sign;
}

/// A spark flies from the kill to the bonus meter.
void sendEnergyOrb(Vec2 from) {
    // A point in the scene, not in a set, so `from` must be in screen coordinates too. In a 640 by
    // 1140 window it would be (32, 380).
    const Vec2 meter{windowSize().width / 20, windowSize().height / 3};
    effects::loop(runningScene(), "GetEnergy", effects::kWait, from, kOrbZ)
        ->run(act::sequence({act::moveTo(kOrbFlight, meter), act::removeSelf()}));

    Particles* trail = effects::place(runningScene(), Particles::create("GetEnergy2.plist"), from, kOrbZ);
    // The trail arrives with the orb and stops emitting, but stays two seconds longer so that the
    // particles already in the air can die out. It lives three seconds in all, the orb one.
    trail->run(act::sequence({act::moveTo(kOrbFlight, meter), act::call([trail] { trail->stopEmitting(); }),
                              act::delay(kOrbTrailLingers), act::removeSelf()}));
}

// Shared by card attacks and the hero's touch. The monster is only hidden and marked as spent, so
// its parent and position stay valid for the effects below.
void kill(const LadderLayer& ladders, Node* monster, int monsterTag) {
    const int score = killScore(monsterTag);
    monster->setTag(tag::kSpent);
    monster->setVisible(false);
    battle().setResultScore(static_cast<int>(static_cast<float>(battle().getResultScore()) + score));

    // Down and left by half the size, in the parent's coordinates: a monster of 80 by 60 at (300,
    // 500) puts the effects at (260, 470).
    const Vec2 place = monster->getPosition() - monster->getContentSize().centre();
    effects::play(monster->getParent(), effects::kMonsterDeath, effects::kIn, place);
    effects::place(monster->getParent(), floatingScore(score), place);

    battle().setLimitMonsters(battle().getLimitMonsters() + 1);
    BattleScene::notify({.type = HeroNtf::kWorld, .meterIncrement = meterIncrement(monsterTag)});
    // The orb flies in the scene, so the monster's set-local position is converted to the screen
    // first.
    if (battle().getBattleMod() == battlemode::kEndless && !tag::isBonusMonster(monsterTag)) {
        sendEnergyOrb(ladders.getLadderPoint(monster->getPosition()));
    }
}

// A card's kill hides the monster but leaves its body enabled, so the visibility test keeps a dead
// monster from being scored again. Hazards survive the touch.
void killByHero(const LadderLayer& ladders, Node* monster, int monsterTag) {
    if (tag::isHazard(monsterTag) || !monster->isVisible()) return;
    GameSound::playEffectMusic(sound::kMonsterKill);
    objectbody::setEnabled(monster, false);
    kill(ladders, monster, monsterTag);
}

// This deals with the shield only. The caller goes on to killByHero, so the monster that burst it
// dies too, unless it is a hazard.
void burstShield(LadderLayer& ladders, int monsterTag) {
    Hero* hero = ladders.getHero();
    hero->hideEffect(heroeffect::kShield);
    const char* burst = battle().getPropSuperShield() ? "EffectIn_2" : "EffectIn_1";
    effects::dismissWhenDone(effects::play(&ladders, "barrier", burst, hero->getPosition()));
    BattleScene::notify({.type = HeroNtf::kWorld, .shieldTime = HeroNtf::kEnded});
    battle().beAtteck(monsterTag);
}

void hurtHero(LadderLayer& ladders, int monsterTag) {
    Hero* hero = ladders.getHero();
    // The hide flag doubles as the cooldown: a second hit one second after the first ends here,
    // without damage, flash or shake.
    if (hero->getHeroHide()) return;
    hero->setHeroHide(true);
    hero->after(kHitCooldown, [hero] { hero->setHeroHide(false); });
    effects::removeAfter(runningScene(), kHitFlash,
                         effects::loop(&ladders, effects::kRedEdges, effects::kIn, windowSize().centre()));
    Events::post(battleevent::kShake2);

    battle().beAtteck(monsterTag);
    if (tag::isHazard(monsterTag)) battle().setDeadElec(true);
}

}  // namespace

// Card attacks are settled first and affect neither the hero nor the jump. For the rest, a stomp
// or invincibility spares the hero, a shield is spent in his place, and otherwise he is hurt and
// the monster lives.
void LadderLayer::touchMonster(Node* monster, int objectTag, int striker) {
    if (tag::isCardAttack(striker)) {
        if (!tag::isIndestructible(objectTag) && monster->isVisible()) kill(*this, monster, objectTag);
        return;
    }

    // Both answers are taken before the jump state changes. Once the stomp has switched to
    // JumpReadyState, asking for JumpDownState again would turn the stomp into a hit.
    const bool invincible = battle().getHeroInvicibleState();
    const bool stomps = fsm::jump().isIn<JumpDownState>() && !m_sunAttack && !tag::isHazard(objectTag);
    if (stomps) {
        battle().setJumpAgain1Ok(true);
        fsm::jump().changeState<JumpReadyState>();
    }
    if (!tag::isHeroStriker(striker)) return;

    // Only the unshielded case returns. After a burst shield, control falls through to the kill.
    if (!invincible && !stomps) {
        if (!battle().getPropShield()) return hurtHero(*this, objectTag);
        burstShield(*this, objectTag);
    }
    killByHero(*this, monster, objectTag);
}
