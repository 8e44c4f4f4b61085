/*
 * Shows a won race with its prize, from where the player either leaves or looks for another
 * opponent. The base class makes the matching panel on entry, here as a child of this screen. A
 * rematch sets up the battle data and the mode and goes straight to the search, while leaving
 * stops the match, whose link has stayed open until then.
 */
#include "view/home/pvp/PVP_resultWinLayer.h"

#include "model/Player.h"
#include "util/PVPInfo.h"
#include "view/battle/control/BattleControl.h"
#include "view/home/pvp/PvpScreenParts.h"

namespace {

constexpr int kMatchingPanelZ = 20;

}  // namespace

bool PVP_resultWinLayer::init() {
    if (!loadLayout("PVP_resultWinLayer.json")) return false;
    pvpscreen::addSparkles(find("endlessGameOverBgImg"));
    onTap("m_continueBtn", [this] { leave(); });
    onTap("m_shareBtn", [this] { startPvp(); });
    return true;
}

void PVP_resultWinLayer::onEnter() {
    initWidget();
    initPal(this, kMatchingPanelZ);
}

void PVP_resultWinLayer::initWidget() {
    pvpscreen::showRaceTime(layout());
    pvpscreen::markPlaces(layout());
    pvpscreen::showOwnResult(find("m_player1InfoPal"));
    pvpscreen::showRivalResult(find("m_player2InfoPal"));
    showPrize();
}

void PVP_resultWinLayer::showPrize() {
    const bool inCoin = player().getPvpPayType() == asset::kCoin;
    const bool inDiamond = player().getPvpPayType() == asset::kDiamond;
    setShown("m_goldImg", inCoin);
    setShown("m_diamondImg", inDiamond);
    // With neither currency the lookup falls to the diamond value, but the text below then stays
    // empty and both icons are hidden.
    const int prize = PVPInfo::getInstance()->getValue(inCoin ? "value_goldReward" : "value_diamondReward");
    setText("m_gameOverGoldNumLabA", inCoin || inDiamond ? std::to_string(prize) : "");
}

void PVP_resultWinLayer::startPvp() {
    setBattleData();
    battle().setBattleMod(battlemode::kPvp);
    matching();
}

void PVP_resultWinLayer::onTouchEventMatchingFail() {
    removeAllChildren();
}

void PVP_resultWinLayer::leave() {
    battle().stopPvp();
    pvpscreen::fetchMailSoon();
    close();
}
