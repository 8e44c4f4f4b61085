// What happens when the hero takes a pickup or touches a prop. The timed props' own effects start in HeroLayer.
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Director.h"
#include "engine/scene/Particles.h"
#include "model/Player.h"
#include "util/AttributeInfo.h"
#include "util/Function.h"
#include "util/GameSound.h"
#include "view/battle/BattleEffects.h"
#include "view/battle/BattleScene.h"
#include "view/battle/HeroNtf.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/hero/Hero.h"
#include "view/battle/hud/BattleUILayer.h"
#include "view/battle/states/BlueCardStates.h"
#include "view/battle/states/JumpStates.h"
#include "view/battle/states/StateMachineControlLayer.h"
#include "view/battle/states/YellowCardStates.h"
#include "view/battle/world/GoldNum.h"
#include "view/battle/world/LadderLayer.h"
#include "view/battle/world/ObjectTags.h"
#include "view/battle/world/PickupValues.h"
#include "view/battle/world/SpineLadder.h"
#include "view/home/guide/GuideLayer.h"

using namespace engine;

namespace {

constexpr Vec2 kCoinSparkleOffset{-20, -20};
constexpr Vec2 kPlaymateSparkleOffset{-10, -10};
constexpr float kPlaymateSparkleSeconds = 0.4f;

// Scored only by a hero with a prop bonus.
constexpr int kHelpfulPropScore = 200;
constexpr int kHarmfulPropScore = 800;

constexpr int kFriendScore = 5000;
constexpr Vec2 kFriendScoreOffset{0, 75};
constexpr Size kFlungBody{50, 50};
constexpr Vec2 kFlingVelocity{2000, -100};
constexpr float kFlingSpin = 720;

constexpr float kStoneFlight = 0.1f;
// Matches no case in onCardStoneArrived, so the sparkle flies but arms no card.
constexpr int kArmsNothing = 0;
constexpr int kSkillGuideZ = 20;

void addScore(int points) {
    battle().setResultScore(battle().getResultScore() + points);
}

void addCoins(int coins) {
    battle().setCoinSliver(battle().getCoinSliver() + coins);
}

// The node can outlast this in m_ladderVector, so both marks count: the missing parent stops
// handleCollide, and the spent tag stops the per-frame pickup checks. Whatever needs the parent
// must come before.
void discard(Node* node) {
    node->setTag(tag::kSpent);
    node->removeFromParent();
}

/// Null when the effect's skeleton is missing.
Node* sparkleAt(const Node* node, Vec2 offset) {
    const auto sparkle = SpineLadder::getInstance()->getData(SpineLadder::kCoinEffect);
    return sparkle ? effects::place(node->getParent(), sparkle, node->getPosition() + offset) : nullptr;
}

float blueCardShare() {
    // The card's value is a percentage: 30 becomes 0.3.
    return battle().getCardValue(card::kBlue, card::kPercent) / 100;
}

/// `coins` as the gold card raises them: silver counts double, and the rest grows by the card's percentage.
int withGoldCard(int coins) {
    if (!fsm::blueCard().isIn<BlueCardGoldState>()) return coins;
    // The fraction is cut off: at 50 percent, gold worth 5 gives 7.5 and pays 7. Silver is
    // recognised by its amount and pays a fixed 2.
    return coins == pickup::kSilverCoins ? 2 : static_cast<int>((blueCardShare() + 1) * static_cast<float>(coins));
}

// Undoes the sign code of pulledValue: above zero is a playmate's score and counts for the combo,
// below zero is coins. A pickup without a GoldNum pays nothing.
void cashPulledPickup(const Node* node) {
    const auto* value = dynamic_cast<const GoldNum*>(node->getUserObject().get());
    const int gold = value ? value->getGold() : 0;
    if (gold > 0) {
        battle().comboScore();
        addScore(gold);
    } else if (gold < 0) {
        // Under the gold card, pulled gold pays its plain value on top.
        const int coins = -gold;
        // For gold worth 5 at 50 percent, this makes 7 + 5 = 12, where the same gold taken by
        // touch pays 7. Silver is left out.
        const bool paysTwice = coins > pickup::kSilverCoins && fsm::blueCard().isIn<BlueCardGoldState>();
        addCoins(withGoldCard(coins) + (paysTwice ? coins : 0));
    }
}

// Outside the climbing modes a gem does nothing, not even a sound. In flight it only sounds,
// because a jump would break off the flight. collectCoin removes the gem in each case.
void jumpOffGem() {
    if (!gamemode::isClimbing(battle().getGameMod())) return;
    GameSound::playEffectMusic(sound::kGem);
    if (battle().getIsFlying()) return;
    fsm::jump().changeState<JumpGemState>();
    battle().setJumpStateUpOk(true);
}

void springTrampoline(Node* trampoline) {
    // A hero who is flying or invincible passes without using the trampoline up: its tag stays, so
    // it can still spring later.
    if (battle().getIsFlying() || battle().getHeroInvicibleState()) return;
    GameSound::playEffectMusic(sound::kTrampoline);
    battle().setResultSpringTimes(battle().getResultSpringTimes() + 1);
    // Marked as spent, so it springs only once.
    trampoline->setTag(tag::kSpent);
    effects::trigger(trampoline);
}

void collectStar(Node* star) {
    GameSound::playEffectMusic(sound::kBlink);
    discard(star);
    // In endless mode a star fills the bonus meter in one go; in the other modes it counts towards
    // the star total.
    if (battle().getBattleMod() == battlemode::kEndless) {
        BattleScene::notify({.type = HeroNtf::kWorld, .meterIncrement = kFullBonusMeter});
    } else {
        battle().setLimitRewardStar(battle().getLimitRewardStar() + 1);
    }
}

void collectPlaymate(Node* playmate, int playmateTag) {
    GameSound::playEffectMusic(sound::kScoreStar);
    if (Node* sparkle = sparkleAt(playmate, kPlaymateSparkleOffset)) {
        // The sparkle is hidden, not removed, and stays a child of the playmate's parent.
        sparkle->run(act::sequence({act::delay(kPlaymateSparkleSeconds), act::hide()}));
    }
    // The playmate stays in its set, hidden. Its motion is stopped by hand, because hiding alone
    // would leave the actions running.
    playmate->stopAllActions();
    playmate->setVisible(false);
    playmate->setTag(tag::kSpent);

    const int level = player().getAttributeScore();
    const auto bonus = static_cast<float>(AttributeInfo::getInstance()->getDescribeNum("score", level));
    const auto value = static_cast<float>(pickup::playmateScore(playmateTag));
    // The cards add to this sum one after the other. With a bonus of 20 and a value of 100, the
    // plain gain is 120. A blue card at 50 percent adds 50 + 20 = 70, and a lucky yellow draw
    // another 120, which makes 310.
    float score = static_cast<float>(battle().getResultScore()) + (bonus + value);
    if (fsm::blueCard().isIn<BlueCardResourrection>()) score += blueCardShare() * value + bonus;
    if (fsm::yellowCard().isIn<YellowCardSpriteScoreState>()) {
        const auto chance = static_cast<int>(battle().getCardValue(card::kYellow, card::kPercent));
        if (Function::draw(100) <= chance) score += bonus + value;
    }
    battle().setResultScore(static_cast<int>(score));
    battle().comboScore();
}

// A null sound means silence, as for the harmful props. The tag is left as it was; losing the
// parent is enough for handleCollide to ignore a later touch.
void collectTimedProp(Node* prop, const char* pickupSound, int score) {
    if (pickupSound) GameSound::playEffectMusic(pickupSound);
    if (battle().getAddProp() > 0) addScore(score);
    prop->removeFromParent();
}

// Hidden and marked as spent, but left in its set.
void collectMedicine(Node* medicine) {
    GameSound::playEffectMusic(sound::kHp);
    medicine->setTag(tag::kSpent);
    medicine->setVisible(false);
}

void flingFriend(Node* figure, float heroX) {
    figure->setTag(tag::kSpent);
    // Both effects belong to the figure's parent, not to the figure, so they stay in place while
    // it flies off.
    effects::play(figure->getParent(), effects::kMonsterDeath, effects::kIn, figure->getPosition());
    effects::play(figure->getParent(), "Number_100", "EffectIn_5000", figure->getPosition() + kFriendScoreOffset);

    // Takes the place of the body that standFriendOn attached. With no categories set, the flying
    // figure touches nothing and can't be hit twice.
    const auto body = PhysicsBody::box(kFlungBody);
    body->setMasks(category::kNone, category::kNone, category::kNone);
    // Away from the hero's half of the window: in a window 640 wide, a hero at 400 sends the
    // figure left and one at 100 sends it right.
    body->setVelocity({heroX >= windowSize().width / 2 ? -kFlingVelocity.x : kFlingVelocity.x, kFlingVelocity.y});
    figure->setAttachment(body);
    figure->run(act::forever(act::rotateBy(1, kFlingSpin)));

    addScore(kFriendScore);
    battle().setResultPassTimes(battle().getResultPassTimes() + 1);
}

void reachSeaBottom(Node* goal) {
    GameSound::playEffectMusic(sound::kSeabottom);
    // Removed before the win, so that another touch finds no parent and can't win again.
    goal->removeFromParent();
    battle().win();
}

void reachStageEnd() {
    // Ends the run only in stage mode and only when the stage has a goal type. In other modes the
    // end marker has no effect.
    if (battle().getBattleMod() == battlemode::kStage && battle().getBattleType() != 0) battle().gameOver();
}

/// Where a stone's sparkle flies, as a share of the window's width, and what it arms there.
struct CardSlot {
    double x;
    int arms;
};

/// Counts the stone towards its card's uses.
CardSlot creditStone(int stoneTag) {
    // An x of 1 sends the sparkle to the window's right edge, where it arms nothing.
    constexpr CardSlot kOffTheEdge{1, kArmsNothing};
    switch (stoneTag) {
        // Red stones aren't counted here, because armRedCard looks after the uses.
        case tag::kStoneRed: return {0.09, stoneTag};
        case tag::kStoneYellow:
            // A yellow stone picked up during a prop flight is lost: it adds no use and its
            // sparkle goes to the edge.
            if (fsm::jump().isIn<JumpFlyPropState>()) return kOffTheEdge;
            battle().setYellowCardTimes(battle().getYellowCardTimes() + 1);
            return {0.245, stoneTag};
        case tag::kStoneBlue:
            battle().setBlueCardTimes(battle().getBlueCardTimes() + 1);
            // Tells the hud at pickup, while the blue card itself is switched on only when the
            // sparkle arrives.
            BattleScene::notify({.type = HeroNtf::kHud, .code = battle().getBlueCardID(), .meterIncrement = 1});
            return {0.4, stoneTag};
        case tag::kStoneGreen: battle().setGreenCardTimes(battle().getGreenCardTimes() + 1); return {0.555, stoneTag};
        default: return kOffTheEdge;
    }
}

void armRedCard() {
    // Without a red buddy there is no attack button, and nothing else puts the picture away.
    if (battle().getGuideMod() && battle().getRedCardName() > 0) {
        BattleUILayer* hud = BattleScene::running()->getUILayer();
        const auto hint = GuideLayer::create();
        hint->setGuideLayer(GuideLayer::kSkillPicture);
        hud->addChild(hint, kSkillGuideZ);
        hud->pointAtRedCard();
    }
    // Red uses don't pile up through stones: a hero with none gets one, and a hero with some keeps
    // his number.
    if (battle().getRedCardTimes() <= 0) battle().setRedCardTimes(1);
    BattleScene::notify({.type = HeroNtf::kHud, .code = battle().getRedCardID(), .meterIncrement = 1});
    // The fire balls aim by themselves; every other red card waits for the attack button.
    if (battle().getRedCardID() == card::kRedFireBall) battle().setRedCardAttack(true);
    // Posted last, so whoever listens finds the uses and the attack flag already set.
    Events::post(battleevent::kRedCardOn);
}

void armYellowCard() {
    // Asked again on arrival, because the hero may have died while the sparkle was in the air. The
    // use that creditStone counted stays.
    if (fsm::jump().isIn<JumpFlyDeathState>()) return;
    battle().setYellowCardAttack(true);
    battle().setResultSpriteTimes(battle().getResultSpriteTimes() + 1);
}

}  // namespace

// Playmates and stones cover several tags each and are tested as groups before the switch. A tag
// without a case does nothing.
void LadderLayer::touchProp(Node* prop, int objectTag) {
    if (tag::isPlaymate(objectTag)) return collectPlaymate(prop, objectTag);
    if (tag::isStone(objectTag)) return collectStone(prop, objectTag);
    switch (objectTag) {
        case tag::kTrampoline: return springTrampoline(prop);
        case tag::kStar: return collectStar(prop);
        case tag::kMagnet: return collectTimedProp(prop, sound::kMagnet, kHelpfulPropScore);
        case tag::kShield: return collectTimedProp(prop, sound::kBubbleShield, kHelpfulPropScore);
        case tag::kReverse:
        case tag::kCardForbid: return collectTimedProp(prop, nullptr, kHarmfulPropScore);
        case tag::kBlackHole: return touchBlackHole(prop);
        case tag::kFriendMarker: return flingFriend(prop, getHero()->getPositionX());
        case tag::kMedicine:
        case tag::kMedicineSmall: return collectMedicine(prop);
        case tag::kSeaBottom: return reachSeaBottom(prop);
        case tag::kStageEnd: return reachStageEnd();
        default: return;
    }
}

void LadderLayer::collectCoin(Node* coin, int objectTag) {
    // Placed before the coin is discarded, since it needs the coin's parent.
    sparkleAt(coin, kCoinSparkleOffset);
    switch (objectTag) {
        case tag::kSilver:
            GameSound::playEffectMusic(sound::kSilver);
            addCoins(withGoldCard(pickup::kSilverCoins));
            break;
        case tag::kGold:
        // Firework coins, pulled or not, are worth the same as gold and collected the same way.
        case tag::kBombCoin:
        case tag::kPulledBombCoin:
            GameSound::playEffectMusic(sound::kGold);
            addCoins(withGoldCard(pickup::kGoldCoins));
            break;
        // The tag no longer tells what was pulled, so the amount comes from the GoldNum, and
        // claimed silver makes the gold sound too.
        case tag::kPulledPickup:
            GameSound::playEffectMusic(sound::kGold);
            cashPulledPickup(coin);
            break;
        case tag::kGem: jumpOffGem(); break;
        default: break;
    }
    discard(coin);
}

void LadderLayer::collectStone(Node* stone, int stoneTag) {
    GameSound::playEffectMusic(sound::kStone);
    // The sparkle hangs on the layer, not on the set, so scrolling doesn't carry it off its
    // course. Its start is worked out while the stone still has its place in the set.
    Node* sparkle = effects::place(this, Particles::create("testParticle.plist"), getLadderPoint(stone->getPosition()));
    discard(stone);
    // Uses are credited at once, but the card is armed only when the sparkle lands.
    const CardSlot slot = creditStone(stoneTag);
    // In a window of 640 by 1000, a red stone's sparkle would fly to (57.6, 50).
    const Vec2 target(slot.x * windowSize().width, 0.05 * windowSize().height);
    sparkle->run(act::sequence({act::moveTo(kStoneFlight, target),
                                act::call([this, sparkle, slot] { onCardStoneArrived(sparkle, slot.arms); })}));
}

void LadderLayer::onCardStoneArrived(Node* sparkle, int stoneTag) {
    sparkle->removeFromParent();
    // Checked on arrival, not at pickup: a ban that begins during the flight still keeps the card
    // from being armed, though uses credited at pickup remain.
    if (battle().getPropCardForbid()) return;
    switch (stoneTag) {
        case tag::kStoneRed: return armRedCard();
        case tag::kStoneYellow: return armYellowCard();
        case tag::kStoneBlue: return battle().setBlueCardAttack(true);
        case tag::kStoneGreen: return battle().friendCardAttack();
        default: return;
    }
}
