// The buddy cards on the HUD: the red card's attack button, and the icons of the cards that act by themselves.

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/BarTimer.h"
#include "engine/scene/Director.h"
#include "tool/QelFormat.h"
#include "view/battle/BattleEffects.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/hud/BattleUILayer.h"
#include "view/battle/hud/HudParts.h"
#include "view/battle/states/JumpStates.h"
#include "view/battle/states/StateMachineControlLayer.h"
#include "view/home/common/HeadPictures.h"

using namespace engine;
using namespace hud;

namespace {

constexpr int kAttackButtonZ = 10;
// For the tutorial the button rises far above the other parts, with the pointer one step higher so
// that it stays on top of the button.
constexpr int kGuidedButtonZ = 200;
constexpr int kGuidePointerZ = 201;
constexpr float kFireBallGap = 0.5f;
// createCardIcon() only asks whether this is above 0; how many stars are lit follows from the
// buddy's number.
constexpr int kFriendCardStars = 4;

// The room for a head in the attack button and in a frame.
constexpr Size kButtonHead{112, 112};
constexpr Size kFramedHead{74, 74};

/// How the star bar looks from a buddy number on; it is moved so that the lit stars stay centred.
struct StarBar {
    int fromName;
    float percent;
    float x;
};
// Must stay in falling order, because the first entry that the number reaches is taken: 5250
// misses 5400 and 5300 and stops at 5200, for 60 percent at x 58.
constexpr StarBar kStarBars[] = {{5400, 100, 45}, {5300, 80, 50}, {5200, 60, 58}, {5100, 40, 65}, {5000, 20, 70}};

void addStars(Node* icon, int name) {
    const auto stars = BarTimer::create(Picture::file("UI_cardStar.png"), BarTimer::Growth::kRightward);
    icon->addChild(stars, 3);
    const auto* bar = std::ranges::find_if(kStarBars, [name](const StarBar& b) { return name >= b.fromName; });
    // A number below 5000 has no entry, and its bar keeps the percent and place it was created
    // with.
    if (bar == std::end(kStarBars)) return;
    stars->setPercent(bar->percent);
    stars->setPosition(bar->x, 0);
}

// The words are part of picture file names. Red would come out as green, so createCardIcon() deals
// with red before it calls this.
const char* nameOfColour(int colour) {
    return colour == BattleUILayer::kYellow ? "yellow" : colour == BattleUILayer::kBlue ? "blue" : "green";
}

// The block bounds belong to no colour themselves, but the last id still counts as blue. An id in
// none of the three ranges, a bound included, comes out as green.
int colourOfCard(int cardId) {
    if (cardId > card::kRedBlock && cardId < card::kYellowBlock) return BattleUILayer::kRed;
    if (cardId > card::kYellowBlock && cardId < card::kBlueBlock) return BattleUILayer::kYellow;
    return cardId > card::kBlueBlock && cardId <= card::kLastId ? BattleUILayer::kBlue : BattleUILayer::kGreen;
}

}  // namespace

// Stacks the pictures by z: the background lowest, then the head at 1, the frame at 2 and the
// stars at 3. Callers must test for null, which means that the run has no card of this colour.
RefPtr<Node> BattleUILayer::createCardIcon(int name, int colour, int stars) {
    if (name == 0) return nullptr;
    auto icon = Node::create();
    const std::string head = buddyHeadPicture(name);
    if (stars > 0) addStars(icon, name);

    if (colour == kRed) {
        putPicture(icon, head, {.at = {70, 70}, .anchor = anchor::kCentre, .scale = 0.9f, .z = 1})
            ->setContentSize(kButtonHead);
        putPicture(icon, "Btn_Attack_Circle.png", {.z = 3});
        return icon;
    }
    putFrame(icon, QelFormat("buddyHeadBg_%s.png", nameOfColour(colour)), {.at = {10, 10}});
    const float headScale = battle().getSxFllag() ? 2 : 1;
    putPicture(icon, head, {.at = {7, 7}, .scale = headScale, .z = 1})->setContentSize(kFramedHead);
    putPicture(icon, QelFormat("UI_main_cardFrame_%s.png", nameOfColour(colour)), {.z = 2});
    return icon;
}

void BattleUILayer::buildSkillGlows() {
    SkeletonNode* red = addHiddenSkeleton("skillready", getPositionFormScale(2.5f, 1.1f) + 43.5f);
    // Hides the glow once its opening has played; the end of another animation leaves it as it is.
    // The listener sits on the node it captures, so the bare pointer adds no reference to itself.
    red->setEndListener([red](int track) {
        if (red->getCurrentAnimation(track) == "EffectIn_Red") red->setVisible(false);
    });
    m_yellowCard.glow = addHiddenSkeleton("skillready", getPositionFormScale(1.9f, 70.4f) + 35.f);
    m_blueCard.glow = addHiddenSkeleton("skillready", getPositionFormScale(1.9f, 70) + 35.f);
    m_greenCard.glow = addHiddenSkeleton("skillready", getPositionFormScale(1.9f, 70.4f) + 35.f);
}

// Without a red card both the button and its pointer stay null. They are made together, so testing
// the button is enough for the two.
void BattleUILayer::buildAttackButton() {
    const auto icon = createCardIcon(battle().getRedCardName(), kRed, -1);
    if (!icon) return;
    const auto look = Sprite::create("Btn_Attack_Bg.png");
    look->addChild(icon);
    effects::loop(look, "Luckybox", effects::kWait, look->getContentSize().centre());

    const Vec2 at = getPositionFormScale(50, 10);
    m_attackButton = addButton("attackBtn", look, nullptr, &BattleUILayer::menuCallBackAttact, at, kAttackButtonZ);
    m_attackButton->setVisible(false);
    m_attackPointer =
        put(this, SkeletonNode::looping("click", effects::kWait), {.at = at, .name = "attackPointer", .shown = false});
}

void BattleUILayer::buildSupportCards() {
    // Icons start hidden, and cardSkillEffect() shows one when its skill first starts.
    const auto addIcon = [this](int buddy, int colour, int stars, const char* name) -> Node* {
        const auto icon = createCardIcon(buddy, colour, stars);
        if (!icon) return nullptr;
        return put(this, icon,
                   {.at = getPositionFormScale(1.9f, 70.5f), .scale = 0.8f, .z = 2, .name = name, .shown = false});
    };
    m_yellowCard.icon = addIcon(battle().getYellowCardName(), kYellow, 0, "yellowCard");
    m_blueCard.icon = addIcon(battle().getBlueCardName(), kBlue, 0, "blueCard");
    m_greenCard.icon = addIcon(battle().getGreenCardName(), kGreen, kFriendCardStars, "greenCard");
    if (m_blueCard.icon) addBlueCardBonus();
}

void BattleUILayer::addBlueCardBonus() {
    const int id = battle().getBlueCardID();
    // Just these two blue cards have a figure to show. It hangs on the icon and so appears with
    // it; the cast drops the fraction, so 12.7 reads 12.
    if (id != card::kBlueGold && id != card::kBlueRevive) return;
    Node* bonus = m_blueCard.icon->add(Node::create());
    putFrame(bonus, "addIcon.png", {.at = {100, 20}});
    showNumber(putDigits(bonus, kSmallDigits, {.at = {110, 20}, .scale = 0.6f, .name = "cardBonusLab"}),
               static_cast<int>(battle().getCardValue(card::kBlue, card::kPercent)));
    putFrame(bonus, id == card::kBlueGold ? "extraGoldLab.png" : "extraScoreLab.png", {.at = {100, 45}});
}

// Ending a skill hides the glow but leaves the icon up. The glows exist in every mode, while an
// icon is null when the run lacks that card.
void BattleUILayer::cardSkillEffect(int cardId, bool on) {
    const auto switchSkill = [on](const SupportCard& shown, const char* opening, const char* loop) {
        shown.glow->setVisible(on);
        if (!on) return;
        setShown(shown.icon, true);
        // The opening plays once, and the loop is queued behind it on the same track.
        shown.glow->setAnimation(0, opening, false);
        shown.glow->addAnimation(0, loop, true);
    };
    switch (colourOfCard(cardId)) {
        case kYellow: return switchSkill(m_yellowCard, "EffectIn_Yellow", "EffectWait_Yellow");
        case kBlue: return switchSkill(m_blueCard, "EffectIn_Blue", "EffectWait_Blue");
        case kGreen: return switchSkill(m_greenCard, "EffectIn_Green", "EffectWait_Green");
        // Red ids end here, so the call from spendRedCard() changes no glow.
        default: return;
    }
}

void BattleUILayer::menuCallBackAttact() {
    log("BattleUILayer          Attack!!!!!");
    // Comes before the death test, so a tap clears the hint even when the attack itself is
    // refused.
    if (getGuideSpine()) dropGuideNode();
    if (fsm::jump().isIn<JumpFlyDeathState>()) return;

    if (battle().getRedCardTimes() > 0 && gamemode::isClimbing(battle().getGameMod())) useRedCard();
    // In guide mode the tap ends the lesson even if no card could be used.
    if (!battle().getGuideMod()) return;
    setShown(m_attackPointer, false);
    // The event must go out before its listeners are removed, or none of them would hear it.
    Events::post(battleevent::kGuideSkillUsed);
    Events::removeNamed(battleevent::kGuideSkillUsed);
    battle().setGuideMod(false);
}

// Most red cards spend a charge with each press. The fire ball shoots without spending while its
// count is at least 1, and the press that finds the count below 1 spends the charge instead of
// shooting. Two taps 0.3 seconds apart give one ball, as the running flag blocks the second for
// half a second.
void BattleUILayer::useRedCard() {
    BattleControl& control = battle();
    if (control.getRedCardID() != card::kRedFireBall) {
        spendRedCard();
        control.setRedCardAttack(true);
    } else if (control.getFireCount() < 1) {
        spendRedCard();
    } else if (!control.getFireBallIsRunning()) {
        control.setFireBallIsRunning(true);
        control.setFireBallAttack(true);
        after(kFireBallGap, [] { battle().setFireBallIsRunning(false); });
    }
}

// Expects at least one charge, which menuCallBackAttact() has checked; the count is not tested
// again here.
void BattleUILayer::spendRedCard() {
    BattleControl& control = battle();
    control.setRedCardTimes(control.getRedCardTimes() - 1);
    control.setResultAttackTimes(control.getResultAttackTimes() + 1);
    cardSkillEffect(control.getRedCardID(), false);
    setShown(m_attackButton, false);
}

// Does nothing without a red card. The pointer goes away again when the button is pressed in guide
// mode.
void BattleUILayer::pointAtRedCard() {
    if (!m_attackButton) return;
    m_attackButton->setLocalZ(kGuidedButtonZ);
    m_attackPointer->setLocalZ(kGuidePointerZ);
    m_attackPointer->setVisible(true);
}
