/*
 * Drawing helpers shared by the race screens, plus a delayed mail request. They keep no state:
 * each call reads the player and the battle controller afresh and writes into the panel it is
 * given, so the rival's score and distance are right only after a verdict has stored them.
 */
#include "view/home/pvp/PvpScreenParts.h"

#include "engine/scene/Director.h"
#include "engine/ui/Widgets.h"
#include "model/Player.h"
#include "network/Network.h"
#include "tool/PvpProtocol.h"
#include "tool/QelFormat.h"
#include "util/Function.h"
#include "util/TimeUnits.h"
#include "view/battle/control/BattleControl.h"
#include "view/home/common/HeadPictures.h"
#include "view/home/common/MyUIHelper.h"

using namespace engine;

namespace pvpscreen {
namespace {

constexpr float kMailDelay = 0.5f;

void showRacer(Widget* panel, const std::string& name, int roleId) {
    panel->find<TextWidget>("Name1Lab")->setText(name);
    panel->find<Image>("playerHead1Img")->setPicture(roleHeadPicture(roleId));
}

void showNumbers(Widget* panel, int score, int metres) {
    panel->find<TextWidget>("nowScoreLab")->setNumber(score);
    panel->find<TextWidget>("resultLab")->setNumber(metres);
}

}  // namespace

void addSparkles(Widget* backdrop) {
    MyUIHelper::loadParticle(backdrop, "UIBG_2.plist", 0);
}

void showRaceTime(Widget* layout) {
    const int seconds = battle().getPvpCount();
    // A count outside 1 to the full race time leaves the labels as the layout has them.
    if (seconds < 1 || seconds > pvp::kRaceSeconds) return;
    const auto show = [layout](const char* label, int value) {
        layout->find<TextWidget>(label)->setText(QelFormat("%02d", value));
    };
    // 75 seconds show as "01" and "15".
    show("m_timeLab1", seconds / kSecondsPerMinute);
    show("m_timeLab2", seconds % kSecondsPerMinute);
    // Only whole seconds are counted; the fraction is for show.
    show("m_timeLab3", seconds == pvp::kRaceSeconds ? 0 : Function::draw(kFramesPerSecond));
}

void showOwnResult(Widget* panel) {
    showRacer(panel, player().getNickname(), player().getRoleId());
    showNumbers(panel, battle().getResultTotal(), battle().getResultHeight());
}

// Leaves the numbers alone, for the screen that still waits for the verdict.
void showRival(Widget* panel) {
    showRacer(panel, battle().getEnemyName(), battle().getEnemyIcon());
}

void showRivalResult(Widget* panel) {
    showRival(panel);
    showNumbers(panel, battle().getEnemyScore(), battle().getEnemyH());
}

// The first panel is the winner's, whoever that is, so it loses the losing icon and the second
// panel the winning one.
void markPlaces(Widget* layout) {
    layout->find("m_player1InfoPal/loseIconImg")->setVisible(false);
    layout->find("m_player2InfoPal/winIconImg")->setVisible(false);
}

void fetchMailSoon() {
    // The timer sits on the running scene because the callers close their own screen right after
    // this call. The reply needs no handling here, hence the empty closure.
    runningScene()->after(kMailDelay, [] { Network::getInstance()->do_Mail_Req([](const AckInfo&) {}); });
}

}  // namespace pvpscreen
