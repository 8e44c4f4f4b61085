/*
 * Loads the game's scripts onto the running engine, and ends the scene after each test.
 */
#include "tests/support/GameTest.h"

#include "News/DBConfig.h"

GameTest::GameTest() {
    GameApplication::setSearchPaths();
    EXPECT_TRUE(DBConfig::getInstance()->LoadAutoSpript("res/DBConfigAuto.txt", false));
}

GameTest::~GameTest() {
    engine::director().endScene();
}
