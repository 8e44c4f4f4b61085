/*
 * Runs the title screen as a chain of scheduled steps. The logo step ends in login() with the
 * stored credentials; a fault in them or a refusal brings up the login panel. The button starts
 * the preload step, which loads one sheet a call and ends in route(). When last week's ranks have
 * to be fetched, one more step waits for the request to end. The player's token decides whether
 * the button and that last step may go on.
 */
#include "view/login/EnterLayer.h"

#include <array>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/Picture.h"
#include "engine/skeleton/SkeletonData.h"
#include "model/Player.h"
#include "network/Network.h"
#include "view/EffectNames.h"
#include "view/battle/world/LevelBook.h"
#include "view/home/common/Caches.h"
#include "view/home/common/MySpineHelper.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/common/NetworkConnectLayer.h"
#include "view/home/shell/HomeScene.h"
#include "view/login/CreateRoleLayer.h"
#include "view/login/Credentials.h"
#include "view/login/LoginLayer.h"
#include "view/login/RankLastWeekLayer.h"

using namespace engine;

namespace {

constexpr float kLogoSeconds = 1.5f;
constexpr float kLogoTick = 0.1f;

constexpr const char* kLogoStep = "logo";
constexpr const char* kPreloadStep = "preload";
constexpr const char* kAwaitRanksStep = "awaitRanks";

constexpr std::array kSheets = {"BattleUI.plist",
                                "Scene1.plist",
                                "Scene2.plist",
                                "Scene3.plist",
                                "SceneBonus.plist",
                                "BattleUINew.plist",
                                "ladder_bomb_action.plist",
                                "battle_ui_layer.plist",
                                "props_action_1.plist",
                                "torpedo_warning.plist",
                                "monster_bomb.plist",
                                "action_Monster.plist",
                                "GuardBrand.plist",
                                "FriendHelpAndMagnet.plist",
                                "Ready_Go.plist",
                                "propWarning.plist",
                                "Hide_Ladder.plist",
                                "Coin_Animation.plist",
                                "CoinEffectFrame.plist"};

/// Once in the life of the application.
void readLadderBooks() {
    Player& player = *Player::getInstance();
    // The count serves as a flag. It is raised after both reads, and from then on the books are
    // not read again here.
    if (player.getLocalLoginCount() != 0) return;
    LevelBook::getInstance()->readJson();
    LevelBook::getInstance()->readLadderJson();
    player.setLocalLoginCount(1);
}

}  // namespace

void EnterLayer::onEntered() {
    // Without the layout the logo step is not scheduled either, so no automatic login follows.
    if (!loadUI()) return;
    schedule(kLogoStep, kLogoTick, [this](float dt) { logoDelaySchedule(dt); });
}

void EnterLayer::onExit() {
    // The next sound opens the device again.
    Audio::end();
    // Layouts and actions keep nothing between uses; the parsed skeletons that no node shows any more go.
    SkeletonData::purgeCache();
}

bool EnterLayer::loadUI() {
    // Both purges come before the layout is loaded; after it, they could drop what the layout has
    // just brought in.
    Picture::forgetSheets();
    purgeCaches();
    if (!loadLayout("EnterLayer.json")) return false;
    onTap("m_enterBtn", [this] { onEnterButton(); });
    MyUIHelper::loadParticle(find("m_enterBgImg"), "UIBG_2.plist", 0);
    return true;
}

void EnterLayer::loadSpine() {
    MySpineHelper::addCentred(find("m_enterBtn"), "Index", effects::kWait, true);
}

void EnterLayer::logoDelaySchedule(float dt) {
    m_logoSeconds += dt;
    // The first tick that takes the sum past the limit logs in, and the unschedule() below keeps
    // the next tick from logging in again.
    if (m_logoSeconds <= kLogoSeconds) return;
    login();
    setShown("m_logoImg", false);
    unschedule(kLogoStep);
}

void EnterLayer::login() {
    const Player& player = *Player::getInstance();
    const Credentials stored{player.getUsernameLocal(), player.getPasswordLocal()};
    // An empty stored name is shorter than the three bytes required, so the panel opens and no
    // request is sent.
    if (stored.findFault()) return openLoginPanel();
    const AckUIHandler onAck = whileOpen([this](const AckInfo& ack) {
        if (ack.succeeded()) return;
        logRefusal("UserLogin", ack);
        // The title's one button sends the same credentials again, so a server that refuses them for good (the name
        // is another's there, say after its accounts were made anew) would hold the player here without the panel.
        openLoginPanel();
    });
    Network::getInstance()->do_UserLogin_Req(stored.userName, stored.password, onAck);
}

void EnterLayer::openLoginPanel() {
    // A visible panel is left as it is, with whatever the player has typed. One that hid itself
    // after a login counts as gone and is replaced by a new one.
    if (m_loginPanel && m_loginPanel->isVisible()) return;
    const RefPtr<LoginLayer> panel = LoginLayer::create();
    // The member is weak, so the local reference has to keep the new panel alive until open() has
    // it.
    m_loginPanel = panel;
    open(panel);
}

void EnterLayer::onEnterButton() {
    // While there is no token a tap only repeats the login. Its success handler does nothing
    // further, so it takes another tap to start the preload.
    if (player().getToken().empty()) return login();
    // Starts from the first sheet again, since the index stays at the end after a finished
    // preload.
    m_nextSheet = 0;
    schedule(kPreloadStep, 0, [this](float) { preloadNextSheet(); });
    setShown("m_enterBtn", false);
    setShown("loadingBgImg", true);
    setShown("loadingTipLab", true);
}

void EnterLayer::preloadNextSheet() {
    if (m_nextSheet < kSheets.size()) {
        Picture::addSheet(kSheets[m_nextSheet++]);
        // The index has already moved on, so the bar counts finished sheets: 1 of 19 shows about 5
        // percent, and the last one exactly 100. The call after that loads nothing and goes on to
        // route().
        find<LoadingBar>("loadingPgb")->setPercent(100.f * static_cast<float>(m_nextSheet) / kSheets.size());
        return;
    }
    log("%s", kSheets.back());
    readLadderBooks();
    route();
    unschedule(kPreloadStep);
}

void EnterLayer::route() {
    Player& player = *Player::getInstance();
    // The order matters: a missing nickname comes before everything else, and a ranking already
    // held is shown without asking the server. The request is made only when both checks fall
    // through.
    if (player.getNickname().empty()) return open(CreateRoleLayer::create());
    if (!player.getLastRankList().empty()) return open(RankLastWeekLayer::create());
    if (MyUIHelper::isWeekFirst() && MyUIHelper::isNetwork(CheckNetworkType::kSilent)) return requestLastWeeksRanks();
    HomeScene::enter();
}

void EnterLayer::requestLastWeeksRanks() {
    Network::getInstance()->do_LastRanklist_Req(whileOpen([this](const AckInfo& ack) {
        // A refusal leaves the waiting step scheduled, and that step then leads to the home scene.
        // Success has to cancel it first, or it would replace the ranking with the home scene.
        if (!ack.succeeded()) return logRefusal("LastRanklist", ack);
        unschedule(kAwaitRanksStep);
        open(RankLastWeekLayer::create());
    }));
    // The wait layer goes after a refusal and after a lost request alike; the game goes on without the ranking.
    schedule(kAwaitRanksStep, 0, [](float) {
        // Checked on every frame. With an empty token the step keeps waiting even after the mask
        // has gone.
        if (!NetworkConnectLayer::getInstance()->isMask() && !player().getToken().empty()) HomeScene::enter();
    });
}
