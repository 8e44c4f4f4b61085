/*
 * Starts the game on its host, pauses and resumes it, and takes its shared objects down at the
 * end. Launching prepares the sharing kit, window and search paths, then loads the scripts, and
 * only when they are in does it build the login scene, the network and the database file. The
 * class keeps no state of its own: its methods work on singletons and the engine's director. Their
 * order therefore matters, above all in the destructor.
 */
#include "boot/GameApplication.h"

#include <google/protobuf/stubs/common.h>

#include <cstdlib>
#include <mutex>

#include "BuildSettings.h"
#include "News/DBConfig.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "model/Player.h"
#include "network/Network.h"
#include "network/pvp/SrvGame.h"
#include "network/pvp/XClinet.h"
#include "util/DBUtil.h"
#include "util/Function.h"
#include "util/GameSound.h"
#include "util/SharingKit.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/states/StateMachineControlLayer.h"
#include "view/battle/world/LevelBook.h"
#include "view/battle/world/LevelHelper.h"
#include "view/battle/world/SpineLadder.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/shell/HomeScene.h"
#include "view/login/LoginScene.h"

using engine::director;
using engine::Files;

namespace {

constexpr double kFrameInterval = 1.0 / 60;
constexpr const char* kWindowTitle = "My Game";
constexpr const char* kScriptRegistry = "res/DBConfigAuto.txt";
constexpr const char* kEmptyDatabase = "Prowall0.jpg";

void setUpWindow() {
    director().setFrameInterval(kFrameInterval);
    // The host may have opened a window already. One must exist before the frame size is read
    // below.
    if (!director().getWindow()) director().openWindow(kWindowTitle);

    const engine::Size screen = director().getFrameSize();
    const engine::Size design = GameApplication::kDesignSize;
    engine::log("SCREEN[%0.0f, %0.0f], DESIGN[%0.0f, %0.0f]", screen.width, screen.height, design.width, design.height);
    director().setDesignSize(design, GameApplication::fitFor(screen));
}

/// The game runs without the database, so a failure is only logged.
void createDatabaseFile() {
    const std::string path = Files::writableFolder() + DBUtil::kFileName;
    // An existing file is left untouched, so the player's records survive each new start.
    if (Function::isFileExist(path)) return engine::log("file isExist");

    engine::log("dbfile not isExist");
    // The bytes are copied unchanged to the database's own name, so the picture ending of the
    // source plays no part.
    const auto bytes = Files::read(kEmptyDatabase);
    if (!bytes || !Files::replace(path, *bytes)) {
        // Names the file at fault: the target if reading worked and writing failed, otherwise the
        // source.
        engine::log("open out file error[%s]", bytes ? path.c_str() : kEmptyDatabase);
    }
}

/// The library cannot be started again, so this waits for the end of the process, which may launch the game anew.
void shutDownProtocolLibraryAtExit() {
    // The flag outlives the application object, so destroying several in one process still
    // registers the shutdown once.
    static std::once_flag registered;
    std::call_once(registered, [] { std::atexit(google::protobuf::ShutdownProtobufLibrary); });
}

}  // namespace

GameApplication::~GameApplication() {
    // First what may still call into the rest: the PvP link's threads and the requests under way.
    SrvGame::destroyInstance();
    Function::sceneEnd();
    MyUIHelper::clearAll();

    Player::destroyInstance();
    LevelBook::destroyInstance();
    BattleControl::destroyInstance();
    shutDownProtocolLibraryAtExit();
    LevelHelper::destroyInstance();
    StateMachineControlLayer::destroyInstance();
    SpineLadder::destroyInstance();
    // Last, because the battle controller's score lives in one of its records.
    DBConfig::destroyInstance();
}

bool GameApplication::launch() {
    SharingKit::current().open(settings::kShareAppKey, false);
    initPlatformConfig();
    setUpWindow();
    setSearchPaths();

    if (!DBConfig::getInstance()->LoadAutoSpript(kScriptRegistry, false)) {
        engine::showMessageBox("format");
        return false;
    }

    const auto loginScene = LoginScene::create();
    GameSound::preloadMusic();
    director().replaceScene(loginScene);
    // Called only to bring the instance into being; the result is not needed here.
    Network::getInstance();
    createDatabaseFile();
    return true;
}

void GameApplication::enterBackground() {
    director().setAnimating(false);
    engine::Audio::pauseMusic();
}

void GameApplication::enterForeground() {
    director().setAnimating(true);
    engine::Audio::resumeMusic();
    MyUIHelper::updatePower(UpdatePowerType::kFromPowerTimestamp);

    BattleControl* battle = BattleControl::getInstance();
    // What stands above happens on every return to the game, what follows only when a PvP match
    // was running.
    if (!battle->getIsPvpRunning()) return;
    // There may be no link any more, hence the test.
    if (XClinet* link = SrvGame::getInstance()->getClinetHand()) link->Close();
    // Without this the next return to the foreground would throw the player back to the home scene
    // again.
    battle->setIsPvpRunning(false);
    director().replaceScene(HomeScene::create(HomeType::kPlain));
}

engine::Fit GameApplication::fitFor(engine::Size screen) {
    // Compares height to width by cross-multiplying, which avoids a division. 768 by 1024 gives
    // 655360 < 737280, so all is shown; 750 by 1334 gives 853760 against 720000, so the width is
    // fixed. A screen of exactly 2:3 also gets the fixed width.
    const bool isSquatter = screen.height * kDesignSize.width < kDesignSize.height * screen.width;
    return isSquatter ? engine::Fit::kShowAll : engine::Fit::kFixedWidth;
}

void GameApplication::setSearchPaths() {
    Files::setSearchPaths({"res", "res/UI", "res/UI/common", "res/config", "res/sound", "res/stage", "res/stage/level",
                           "res/stage/ladder", "res/stage/monster", "res/stage/prop", "res/bgLayer", "res/artresource",
                           "res/artresource/buddy", "res/particle"});
}

void GameApplication::initPlatformConfig() {
    using enum SharingKit::Platform;
    // The three WeChat targets share one app id, but each has to be configured by itself.
    for (const auto platform : {kWeChatFriend, kWeChatTimeline, kWeChatFavourites}) {
        SharingKit::current().setPlatformConfig(platform, {{"app_id", settings::kWeChatAppId}});
    }
}
