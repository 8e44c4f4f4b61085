/*
 * Bridges the time between the end of a race and its verdict. On entry the screen shows the
 * player's own result, prepares a hidden win and a hidden loss screen, and starts a countdown that
 * keeps the continue button locked. A verdict goes through `takeVerdict` to `EndAck`, which posts
 * a win or a loss, and the handler of that event reveals the matching screen and closes this one.
 */
#include "view/home/pvp/PVP_resultLagLayer.h"

#include "view/battle/control/BattleControl.h"
#include "view/battle/control/PvpEvents.h"
#include "view/home/common/WidgetHelpers.h"
#include "view/home/pvp/PVP_resultLoseLayer.h"
#include "view/home/pvp/PVP_resultWinLayer.h"
#include "view/home/pvp/PvpScreenParts.h"

using namespace engine;

namespace {

constexpr int kWaitSeconds = 5;
constexpr char kCountdownStep[] = "countdown";

void takeVerdict() {
    const BattleControl& match = battle();
    PvpMatchmakingLayer::EndAck(match.getPvpHeight(), match.getPvpScore(), match.getPvpMeter(), match.getPvpWin());
}

}  // namespace

bool PVP_resultLagLayer::init() {
    if (!loadLayout("PVP_resultLagLayer.json")) return false;
    onTap("m_continueBtn", [this] { leave(); });
    return true;
}

void PVP_resultLagLayer::onEnter() {
    m_countdown = kWaitSeconds;
    initWidget();
    initPal();
    const auto won = [this] { showWin(); };
    const auto lost = [this] { showLoss(); };
    listen(pvpevent::kVerdict, takeVerdict, Hearing::kAlways);
    listen(pvpevent::kWon, won, Hearing::kAlways);
    listen(pvpevent::kLost, lost, Hearing::kAlways);
}

void PVP_resultLagLayer::initWidget() {
    // Locks the button again on each entry, since an earlier countdown may have left it open.
    setMayLeave(false);
    setNumber("m_countdownLab", m_countdown);
    pvpscreen::showRaceTime(layout());
    pvpscreen::showOwnResult(find("m_player1InfoPal"));
    pvpscreen::showRival(find("m_player2InfoPal"));
    schedule(kCountdownStep, 1, [this](float) { countDown(); });
}

void PVP_resultLagLayer::initPal() {
    const auto openHidden = [this](auto screen) {
        // A screen that could not be made is passed on as null; `showWin` and `showLoss` test for
        // that and then do nothing.
        if (screen) {
            screen->setVisible(false);
            open(screen);
        }
        return screen;
    };
    m_winScreen = openHidden(PVP_resultWinLayer::create());
    m_lossScreen = openHidden(PVP_resultLoseLayer::create());
}

void PVP_resultLagLayer::countDown() {
    // From 5 the ticks give 4, 3, 2, 1 and 0. The fifth unlocks the button and ends the step, so
    // the count does not go below 0.
    setNumber("m_countdownLab", --m_countdown);
    if (m_countdown > 0) return;
    setMayLeave(true);
    unschedule(kCountdownStep);
}

void PVP_resultLagLayer::setMayLeave(bool mayLeave) {
    (mayLeave ? MyButton::setClickedNormal : MyButton::setClickedDisabled)(find<Button>("m_continueBtn"));
    setShown("m_continueBtn/continueImg", mayLeave);
    setShown("m_countdownLab", !mayLeave);
}

// The link stays open, for a rematch.
void PVP_resultLagLayer::showWin() {
    if (!m_winScreen) return;
    m_winScreen->setVisible(true);
    // Filled again here because the first filling, on entry, came before the verdict had brought
    // the rival's numbers.
    m_winScreen->initWidget();
    close();
}

void PVP_resultLagLayer::showLoss() {
    if (!m_lossScreen) return;
    m_lossScreen->setVisible(true);
    m_lossScreen->initWidget();
    leave();
}

void PVP_resultLagLayer::leave() {
    if (battle().getIsPvpRunning()) battle().stopPvp();
    close();
}
