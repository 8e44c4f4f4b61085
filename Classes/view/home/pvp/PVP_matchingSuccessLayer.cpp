/*
 * Shows both racers and moves a loading bar in answer to two events. The start of loading sets off
 * a repeating step that advances the bar by the time passed; the end of loading fills the bar and
 * stops that step. `m_elapsed` carries the progress from step to step and starts from 0 on each
 * entry.
 */
#include "view/home/pvp/PVP_matchingSuccessLayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "model/Player.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/control/PvpEvents.h"
#include "view/home/common/HeadPictures.h"
#include "view/home/pvp/PvpScreenParts.h"

using namespace engine;

namespace {

constexpr char kBarStep[] = "barStep";
constexpr float kBarInterval = 0.03f;
/// Left to itself the bar takes this long to come this far.
constexpr float kBarSeconds = 5;
constexpr float kBarRestPercent = 90;

}  // namespace

bool PVP_matchingSuccessLayer::init() {
    if (!loadLayout("PVP_matchingSuccessLayer.json")) return false;
    find("m_backButtonBtn")->getParent()->setVisible(false);
    pvpscreen::addSparkles(find("m_rankBgImg"));
    return true;
}

void PVP_matchingSuccessLayer::onEnter() {
    m_elapsed = 0;
    initWidget();
    const auto started = [this] { startBar(); };
    const auto ended = [this] { fillBar(); };
    listen(pvpevent::kLoadingStarted, started, Hearing::kAlways);
    listen(pvpevent::kLoadingEnded, ended, Hearing::kAlways);
}

void PVP_matchingSuccessLayer::initWidget() {
    engine::log("PVP_matchingSuccessLayer: Enemy Name : %s", battle().getEnemyName().c_str());
    setText("m_Name1Lab", player().getNickname());
    setText("m_Name2Lab", battle().getEnemyName());
    setPicture("m_playerHead1Img", roleHeadPicture(player().getRoleId()));
    setPicture("m_playerHead2Img", roleHeadPicture(battle().getEnemyIcon()));
}

void PVP_matchingSuccessLayer::startBar() {
    schedule(kBarStep, kBarInterval, [this](float dt) { advanceBar(dt); });
    // The widgets are filled a second time because this screen is opened, hidden, before an
    // opponent is known; only now does the battle controller hold the rival's name and head.
    initWidget();
}

void PVP_matchingSuccessLayer::advanceBar(float dt) {
    // The cap keeps the bar from passing 90 percent, however long the last frame was. After 2.5
    // seconds it stands at 2.5 / 5 * 90 = 45 percent.
    m_elapsed = std::min(m_elapsed + dt, kBarSeconds);
    find<LoadingBar>("m_loadingPgb")->setPercent(m_elapsed / kBarSeconds * kBarRestPercent);
    if (m_elapsed >= kBarSeconds) unschedule(kBarStep);
}

void PVP_matchingSuccessLayer::fillBar() {
    find<LoadingBar>("m_loadingPgb")->setPercent(100);
    unschedule(kBarStep);
}
