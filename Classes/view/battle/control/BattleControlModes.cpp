// Game modes, card attacks with their cut-ins, damage to the boss and the hero's invincibility.

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "view/battle/BattleEffects.h"
#include "view/battle/BattleScene.h"
#include "view/battle/boss/BossLayer.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/hero/Hero.h"
#include "view/battle/states/JumpStates.h"
#include "view/battle/states/StateMachineControlLayer.h"
#include "view/battle/world/LadderLayer.h"

using engine::SkeletonNode;

namespace {

constexpr float kRewardCutInSeconds = 1.5f;
constexpr float kCardCutInSeconds = 2;
constexpr float kBorrowingSeconds = 1;
// A cut-in asked for with this buddy number plays without a figure on it.
constexpr int kNoBuddy = 0;

// The buddy figure is added as a child of the cut-in, so it is placed relative to it, and one
// showFor() call covers both.
void showCardCutIn(const char* animation, int buddy) {
    const auto cutIn = SkeletonNode::playing("cutin2", animation);
    cutIn->setPosition(0, engine::windowSize().height * 2 / 3);
    if (buddy != kNoBuddy) {
        const auto figure = SkeletonNode::playing("Buddy_" + std::to_string(buddy), "EffectIn_S");
        figure->setPosition(cutIn->getContentSize().width / 2, 0);
        cutIn->addChild(figure);
    }
    effects::showFor(kCardCutInSeconds, cutIn, battlez::kCutIn);
}

}  // namespace

// Each path ends in the refresh event, even one that leaves the mode as it was. Modes without a
// case here, such as kPinball and kWaiting, are not stored.
void BattleControl::changeGameMode(int mode) {
    engine::log("changeGameMode[%d]", mode);
    switch (mode) {
        case gamemode::kClimb:
        case gamemode::kWall: setGameMod(mode); break;
        case gamemode::kMissile:
            fsm::jump().changeState<JumpFlyState>();
            setGameMod(mode);
            break;
        case gamemode::kReward:
        case gamemode::kMonsterReward:
            // A hero in its death flight does not go over to the reward flight: neither the mode
            // nor the jump state changes, and only the refresh event goes out.
            if (fsm::jump().isIn<JumpFlyDeathState>()) break;
            setGameMod(gamemode::kReward);
            fsm::jump().changeState<JumpFlyState>();
            break;
        case gamemode::kBoss:
            setGameMod(mode);
            BattleScene::notify({.type = HeroNtf::kBoss, .code = HeroNtf::kBossStart});
            break;
        default: break;
    }
    engine::Events::post(battleevent::kRefreshAttack);
}

void BattleControl::reward() {
    effects::showOverlay({"scenechange2", "bonustime"}, battlez::kFlightEffects, kRewardCutInSeconds);
}

// Unlike the yellow and blue cards, this one sends no HUD notice and leaves the friend flag as it
// is.
void BattleControl::setRedCardAttack(bool on) {
    m_redCardAttack = on;
    if (on) showCardCutIn("EffectIn_Red", getRedCardName());
}

void BattleControl::setYellowCardAttack(bool on) {
    switchSupportCard(m_yellowCardAttack, on, getYellowCardID(), getYellowCardName(), "EffectIn_Yellow");
}

void BattleControl::setBlueCardAttack(bool on) {
    switchSupportCard(m_blueCardAttack, on, getBlueCardID(), getBlueCardName(), "EffectIn_Blue");
}

// The flag comes by reference, so the yellow and blue setters share these steps. The sign of the
// notice's code tells the HUD which way the card went: 5102 when it is switched on, -5102 when it
// is switched off.
void BattleControl::switchSupportCard(bool& attackFlag, bool on, int id, int buddy, const char* animation) {
    attackFlag = on;
    BattleScene::notify({.type = HeroNtf::kHud, .code = on ? id : -id, .meterIncrement = 1});
    // The friend flag must be read before the next line clears it. While it is set, the cut-in
    // shows the green card's buddy instead of the player's own.
    if (on) showCardCutIn(animation, getFriendAttack() ? getGreenCardName() : buddy);
    setFriendAttack(false);
}

// Plays the friend's card as if it were the player's own card of that colour: the ids are swapped,
// the normal setter is called, and a timer puts the own card back after kBorrowingSeconds.
void BattleControl::friendCardAttack() {
    const bool yellow = card::isYellow(getGreenCardID());
    // Only yellow and blue cards can be lent. A green card with id 5204 is blue and goes on, while
    // 5001 is red and ends here.
    if (!m_cardVar.contains(card::kGreen) || !(yellow || card::isBlue(getGreenCardID()))) return;

    // A second borrowing must not take the first one's loan for the player's own card.
    if (!m_ownCard) borrowFriendCard(yellow);
    // Has to come before the card is switched on, because switchSupportCard() picks the buddy by
    // this flag and then clears it.
    setFriendAttack(true);
    if (yellow) {
        setYellowCardAttack(true);
    } else {
        setBlueCardAttack(true);
    }

    // Counts the timers still running, so that only the last one gives the card back. With
    // borrowings at 0 and 0.4 seconds, the timer at 1 second leaves the count at 1 and the one at
    // 1.4 seconds returns the card.
    ++m_pendingBorrowings;
    engine::runningScene()->after(kBorrowingSeconds, [] {
        if (--battle().m_pendingBorrowings == 0) battle().returnFriendCard();
    });
}

// Must not run while m_ownCard is set, since it would then save the friend's card as the player's
// own. A blue loan swaps only the id; a yellow one also replaces the card's values.
void BattleControl::borrowFriendCard(bool yellow) {
    m_ownCard = OwnCard{yellow, {}};
    if (!yellow) {
        setGreenCardTemp(getBlueCardID());
        setBlueCardID(getGreenCardID());
        return;
    }
    // The own values are saved before the friend's are inserted under the same key.
    m_ownCard->values = m_cardVar[card::kYellow];
    const auto lent = [this](const char* name) { return getCardValue(card::kGreen, name); };
    insertCardVar(card::kYellow, lent(card::kId), lent(card::kLevel), lent(card::kTime), lent(card::kPercent));
    // The own id is put aside before the next line overwrites it; returnFriendCard() reads it back
    // from here.
    setGreenCardTemp(getYellowCardID());
    setYellowCardID(getGreenCardID());
}

// Undoes borrowFriendCard() for the colour noted in m_ownCard, and does nothing without a loan.
// Clearing m_ownCard at the end is what lets the next borrowing save the card again.
void BattleControl::returnFriendCard() {
    if (!m_ownCard) return;
    if (m_ownCard->yellow) {
        CardValues& own = m_ownCard->values;
        insertCardVar(card::kYellow, own[card::kId], own[card::kLevel], own[card::kTime], own[card::kPercent]);
        setYellowCardID(getGreenCardTemp());
    } else {
        setBlueCardID(getGreenCardTemp());
    }
    m_ownCard.reset();
}

void BattleControl::beAttackFromHero(int damage) {
    // In the second before the boss appears, BossHP is still that of the one before.
    if (getGameMod() != gamemode::kBoss || !BattleScene::running()->getBossLayer()->isActive()) return;

    // The HP may drop below zero here: with 30 left, a hit of 50 gives -20. That counts as dead,
    // so the boss gets kBossDied and no kBossHit for this blow.
    setBossHP(getBossHP() - damage);
    if (getBossHP() > 0)
        return BattleScene::notify({.type = HeroNtf::kBoss, .amount = damage, .code = HeroNtf::kBossHit});

    BattleScene::notify({.type = HeroNtf::kBoss, .code = HeroNtf::kBossDied});
    // Replaces the remainder of the last blow, such as -20, with one fixed value.
    setBossHP(kDeadBossHP);
    setHeroInvicibleState(true);
}

// The hero is hidden and the scene paused until the cut-in has played to its end; the listener
// then undoes both.
void BattleControl::bossModeAttackWithAnimation() {
    BattleScene* scene = BattleScene::running();
    const auto cutIn = effects::centred("CutIn_Test", effects::kIn, false);
    cutIn->setCompleteListener(scene->whileOpen([scene](int) {
        scene->getHero()->setVisible(true);
        // During a guide pause the scene stays paused after the cut-in, though the hero is already
        // visible again.
        if (!battle().getGuideModPause()) scene->resume();
    }));
    scene->getHero()->setVisible(false);
    scene->pause();
    scene->getLadderLayer()->setCutIn(cutIn, battlez::kCutIn);
}

void BattleControl::setHeroInvicibleState(bool on) {
    // The effect is switched only when the state really changes, so repeated calls with the same
    // value do nothing.
    if (on == m_heroInvincible) return;
    // Without a hero the effect is skipped, but the flag is still stored.
    if (Hero* hero = StateMachineControlLayer::getHero()) hero->setEffectShown(heroeffect::kInvincible, on);
    m_heroInvincible = on;
}
