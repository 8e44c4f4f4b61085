#pragma once

#include "boot/GameApplication.h"
#include "tests/support/EngineTest.h"
#include "tools/play/SceneQuery.h"

/// A running engine for tests of the game library: the scripts are loaded, and the game's singletons are torn down
/// afterwards. The game itself is not launched; play::Playground does that.
class GameTest : public EngineTest {
protected:
    GameTest();
    ~GameTest() override;

    // These take a path as scenarios do, and find only what is shown.
    static bool isShown(const std::string& path) { return play::findShown(path) != nullptr; }
    static std::string textOf(const std::string& path) {
        const engine::Node* node = play::findShown(path);
        return node ? play::textOf(*node) : "(not shown)";
    }
    void press(const std::string& path) {
        ASSERT_TRUE(isShown(path)) << path;
        tap(play::findShown(path));
    }
    /// The game as its host sees it, to send it to the background and back.
    GameApplication& application() { return m_application; }

private:
    GameApplication m_application;  // for its teardown
};
