/*
 * Starts, leaves and restarts the whole application without a real window. StartUp holds the
 * application in an optional, so a test can launch, quit and launch again within one process and
 * see what survives: the database file does, the player's data does not. The last test needs no
 * application and only counts frames on a layer.
 */
#include "boot/GameApplication.h"

#include "boot/HelloWorld.h"
#include "engine/core/Clock.h"
#include "engine/platform/Files.h"
#include "model/Player.h"
#include "tests/support/EngineTest.h"
#include "util/DBUtil.h"
#include "view/battle/control/BattleControl.h"
#include "view/home/shell/HomeScene.h"
#include "view/login/LoginScene.h"

using engine::director;
using testing::HasSubstr;

namespace {

class StartUp : public EngineTest {
protected:
    StartUp() {
        draw();  // opens an offscreen window, so that the launch opens no real one
        director().endScene();
    }
    ~StartUp() override { quit(); }

    bool launch() { return game.emplace().launch(); }
    // The scene ends before the application is destroyed. Tests may call this themselves, as the
    // destructor's second call finds the optional empty and resets nothing.
    void quit() {
        director().endScene();
        game.reset();
    }

    std::optional<GameApplication> game;
};

// Height over width is 1.5, 1.67 and 1.33 here; only the last falls below the 1.5 of 640 by 960
// and gets bars.
TEST_F(StartUp, OnlyScreensSquatterThanTheDesignAreLetterBoxed) {
    EXPECT_EQ(GameApplication::fitFor({640, 960}), engine::Fit::kFixedWidth);
    EXPECT_EQ(GameApplication::fitFor({480, 800}), engine::Fit::kFixedWidth);
    EXPECT_EQ(GameApplication::fitFor({768, 1024}), engine::Fit::kShowAll);
}

TEST_F(StartUp, ShowsTheLoginAndCreatesTheDatabaseOnce) {
    ASSERT_TRUE(launch());
    EXPECT_NE(dynamic_cast<LoginScene*>(engine::runningScene()), nullptr);
    EXPECT_EQ(messageBoxes(), "");
    EXPECT_THAT(engine::Files::read(engine::Files::writableFolder() + DBUtil::kFileName),
                testing::Optional(testing::StartsWith("SQLite format 3")));
    EXPECT_EQ(DBUtil::getInstance()->ExecDML("create table kept(n); insert into kept values (1)"), 1);
    Player::getInstance()->setCoin(5);
    quit();

    ASSERT_TRUE(launch());
    EXPECT_THAT(logged(), HasSubstr("file isExist"));
    // The row written before quitting is still there, so the second launch did not put a fresh
    // database over the old one.
    EXPECT_EQ(DBUtil::getInstance()->GetTable("select * from kept").NumOfRows(), 1);
    EXPECT_EQ(Player::getInstance()->getCoin(), 0);
}

TEST_F(StartUp, FailsWithoutATextTable) {
    writeResource("res/DBConfigAuto.txt", "[OVER]");
    EXPECT_FALSE(launch());
    EXPECT_EQ(messageBoxes(), "message box: format\n");
    EXPECT_EQ(engine::runningScene(), nullptr);
}

TEST_F(StartUp, ComingBackSettlesPowerAndEndsAPvpMatch) {
    ASSERT_TRUE(launch());
    Player* player = Player::getInstance();
    player->setRecoverTime(100);
    player->setPowerTimestamp(static_cast<int>(engine::Clock::seconds()));

    game->enterBackground();
    EXPECT_FALSE(director().getAnimating());
    // The 100 s countdown runs out during the 1000 s away, so the power due has to be worked out
    // on return.
    engine::Clock::advance(1000);
    game->enterForeground();
    EXPECT_TRUE(director().getAnimating());
    EXPECT_EQ(player->getPower(), 2);
    EXPECT_EQ(director().getNextScene(), nullptr);

    // No time passes during this second absence, so the flag alone must cause the move to the home
    // scene.
    BattleControl::getInstance()->setIsPvpRunning(true);
    game->enterBackground();
    game->enterForeground();
    EXPECT_FALSE(BattleControl::getInstance()->getIsPvpRunning());
    EXPECT_NE(dynamic_cast<HomeScene*>(director().getNextScene()), nullptr);
}

using TemplateLayer = EngineTest;

TEST_F(TemplateLayer, TakesItsSlowStepEvery300thFrame) {
    struct Counting : HelloWorld {
        void slowStep() override { ++slowSteps; }
        int slowSteps = 0;
    };
    const Counting* layer = scene().add(engine::make<Counting>());
    // Frames 1 to 599 contain just the 300th; the next frame is the 600th and brings the second
    // slow step.
    step(599);
    EXPECT_EQ(layer->slowSteps, 1);
    step();
    EXPECT_EQ(layer->slowSteps, 2);
}

}  // namespace
