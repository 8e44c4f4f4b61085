/*
 * Sets up the menus each time the game comes back to them and clears the shared state on leaving.
 * HomeType decides whether a result screen is put over the main menu. The visit counter lives in
 * the player model, outlasts the scene and tells the first visit from later ones.
 */
#include "view/home/shell/HomeScene.h"

#include "engine/scene/Director.h"
#include "model/Player.h"
#include "network/Network.h"
#include "util/Function.h"
#include "util/GameSound.h"
#include "view/home/common/AssetsLayer.h"
#include "view/home/common/Caches.h"
#include "view/home/common/HomeOrder.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/pvp/PVP_resultLagLayer.h"
#include "view/home/results/EndlessGameOverLayer.h"
#include "view/home/results/LevelFail2Layer.h"
#include "view/home/results/LevelSuccess2Layer.h"
#include "view/home/shell/MainLayer.h"

using namespace engine;

namespace {

RefPtr<Node> createResultScreen(HomeType type) {
    switch (type) {
        case HomeType::kEndlessOver: return EndlessGameOverLayer::create();
        case HomeType::kStageWon: return LevelSuccess2Layer::create();
        case HomeType::kStageLost: return LevelFail2Layer::create();
        case HomeType::kPvpResult: return PVP_resultLagLayer::create();
        // Any other type, such as kPlain, has no result, and onEntered then adds nothing.
        default: return nullptr;
    }
}

/// The replies fill the player model; no screen waits for them.
void requestFriendsAndRoles() {
    Network::getInstance()->do_FriendRanklist_Req([](const AckInfo&) {});
    Network::getInstance()->do_MyRoles_Req([](const AckInfo&) {});
}

}  // namespace

void HomeScene::enter(HomeType type) {
    director().replaceScene(create(type));
}

void HomeScene::onEntered() {
    Player& player = *Player::getInstance();
    purgeCaches();
    GameSound::playBackgroundMusic(sound::kMusicHome);
    MainLayer::initSetting();
    if (player.getHomeSceneCounter() == 0) requestFriendsAndRoles();
    MyUIHelper::updatePower(UpdatePowerType::kFromPowerTimestamp);

    const RefPtr<MainLayer> menu = MainLayer::create();
    // Without a menu the rest is skipped, so the visit is not counted either.
    if (!menu) return;
    addChild(menu);
    if (const RefPtr<Node> result = createResultScreen(m_HomeType)) {
        MyUIHelper::addLayer(menu, result, home_z::kAboveCurrencyBar);
    }

    if (AssetsLayer* currencyBar = AssetsLayer::getInstance()) {
        currencyBar->loadScene(this);
        currencyBar->refreshAssets();
        currencyBar->openSchedule();
    }
    // Raised last, after the menu is added: MainLayer greets the player when it finds 1, which has
    // to be the second visit.
    player.setHomeSceneCounter(player.getHomeSceneCounter() + 1);
}

void HomeScene::onExit() {
    Function::sceneEnd();
    MyUIHelper::clearUIScene();
    // The next scene's menu adds its listeners anew in init.
    Events::removeAll();
}
