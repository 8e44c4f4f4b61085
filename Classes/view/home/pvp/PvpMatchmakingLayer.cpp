/*
 * Runs the search for an opponent and the passage into the battle scene. `initPal` must have made
 * the hidden panels before `matching` shows one of them and sends the request. An opponent ends
 * the search, reveals the found screen and starts timers that fill its loading bar and then
 * replace the scene; a lost link leads to the failure panel and stops the match. Results travel as
 * events, while the data behind them is read from the battle controller.
 */
#include "view/home/pvp/PvpMatchmakingLayer.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "model/GameEnums.h"
#include "network/pvp/SrvGame.h"
#include "tool/PvpProtocol.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/control/PvpEvents.h"
#include "view/home/common/MySpineHelper.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/entry/BattleSetup.h"
#include "view/home/pvp/PVP_matchingSuccessLayer.h"

using namespace engine;

namespace {

constexpr int kFoundScreenDz = 20;
constexpr int kFailPanelZ = 20;
constexpr int kEnsureTag = 10001;
constexpr int kBackTag = 10002;
constexpr float kSearchPictureLift = 50;
/// How long the full loading bar is seen.
constexpr float kFullBarSeconds = 0.5f;

void enterRace() {
    // The match may have been stopped while the full bar was on view; then the scene stays as it
    // is.
    if (!battle().getIsPvpRunning()) return;
    const RefPtr<Scene> scene = battle().getPvpScene();
    PvpMatchmakingLayer::setBattleData();
    director().replaceScene(scene);
}

}  // namespace

void PvpMatchmakingLayer::setBattleData() {
    battlesetup::forRace();
}

void PvpMatchmakingLayer::EndAck(float height, float score, float meter, float win) {
    // The numbers are stored before the event is posted, because its handlers redraw the result
    // screens from them. The casts drop fractions, so 812.9 metres become 812. `height` is only
    // logged, and a `win` that is neither constant announces nothing.
    battle().setEnemyH(static_cast<int>(meter));
    battle().setEnemyScore(static_cast<int>(score));
    if (static_cast<int>(win) == pvp::kLost) Events::post(pvpevent::kLost);
    if (static_cast<int>(win) == pvp::kWon) Events::post(pvpevent::kWon);
    engine::log("End : %f %f %f", height, score, meter);
}

void PvpMatchmakingLayer::initPal(Node* host, int localZ) {
    m_matchingPanel = Layout::load("PVP_matchingLayer.json");
    m_foundScreen = PVP_matchingSuccessLayer::create();
    // Without either part no search could be shown, so the screen closes itself.
    if (!m_matchingPanel || !m_foundScreen) return close();

    Node* search = MySpineHelper::addCentred(m_matchingPanel->find("matchingBG"), "matching", "animation", true);
    search->setPositionY(search->getPositionY() + kSearchPictureLift);
    m_matchingPanel->setVisible(false);
    host->addChild(m_matchingPanel, localZ);
    m_foundScreen->setVisible(false);
    open(m_foundScreen, kFoundScreenDz);
}

void PvpMatchmakingLayer::onExit() {
    stopListeningToAll();
    // The panel may be a child of the scene and would then outlive this screen. Both pointers can
    // be null if `initPal` gave up.
    if (m_matchingPanel) m_matchingPanel->removeFromParent();
    if (m_foundScreen) m_foundScreen->removeFromParent();
}

void PvpMatchmakingLayer::matching() {
    // The link may have gone unheard while the win screen stood waiting.
    if (!SrvGame::getInstance()->isLinkOpen()) return onLinkLost();
    m_matchingPanel->setVisible(true);
    const auto found = [this] {
        findPlayerAck(battle().getEnemyName(), battle().getEnemyIcon(), battle().getEnemyLevel());
    };
    const auto lost = [this] { onLinkLost(); };
    // Both events are listened for before the request goes out, so that a quick answer is not
    // missed.
    listen(pvpevent::kOpponentFound, found, Hearing::kAlways);
    listen(pvpevent::kLinkLost, lost, Hearing::kAlways);
    battle().findPlayer([](const std::string&, int, int) { return true; });
}

// Also reached when the link was already gone and no search had begun. After a found opponent it
// keeps a later loss of the link from being shown as a failed search.
void PvpMatchmakingLayer::endSearch() {
    stopListening(pvpevent::kOpponentFound);
    stopListening(pvpevent::kLinkLost);
    m_matchingPanel->setVisible(false);
}

void PvpMatchmakingLayer::onLinkLost() {
    endSearch();
    // Only the failure panel is tied to this screen being open; stopping the match stands outside
    // that closure, so it happens either way.
    runningScene()->after(battle().getSocketDelay(), [showFailure = whileOpen([this] { matchingFail(); })] {
        showFailure();
        battle().stopPvp();
    });
}

void PvpMatchmakingLayer::matchingFail() {
    // One failure panel at a time: a second loss leaves the one on view alone.
    if (m_failPanel) return;
    const RefPtr<Widget> panel = Layout::load("PVP_matchingFailLayer.json");
    if (!panel) return;
    m_failPanel = add(panel, kFailPanelZ);
    for (const auto& [name, tag] : {std::pair{"m_backBtn", kBackTag}, {"m_ensureBtn", kEnsureTag}}) {
        panel->find(name)->setTag(tag);
        onTap(panel->find(name), [this] { onTouchEventMatchingFail(); });
    }
}

void PvpMatchmakingLayer::onTouchEventMatchingFail() {
    // The member is emptied along with the removal, otherwise `matchingFail` would take the panel
    // as still shown and not bring up another.
    removeChild(std::exchange(m_failPanel, nullptr));
}

void PvpMatchmakingLayer::findPlayerAck(const std::string& name, int /*icon*/, int /*level*/) {
    // A computer rival gets a random name and one of the four roles. This has to precede
    // kLoadingStarted, on which the found screen reads both from the battle controller.
    if (name == pvp::kComputerName) {
        battle().setEnemyName(MyUIHelper::getRandomNickname());
        battle().setEnemyIcon(MyUIHelper::randomNum(role::kFirst, role::kFourth));
    }
    endSearch();
    m_foundScreen->setVisible(true);
    Events::post(pvpevent::kLoadingStarted);
    runningScene()->after(battle().getSocketDelay(), [] {
        Events::post(pvpevent::kLoadingEnded);
        runningScene()->after(kFullBarSeconds, enterRace);
    });

    const auto announce = [](const char* event) {
        // Taking any arguments lets the same closure serve both callbacks. It drops them, as
        // listeners fetch what they need from the battle controller.
        return [event](auto...) {
            Events::post(event);
            return true;
        };
    };
    battle().startFighting(announce(pvpevent::kGo), announce(pvpevent::kVerdict));
}
