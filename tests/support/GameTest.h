#pragma once

#include "boot/GameApplication.h"
#include "tests/support/EngineTest.h"

/// A running engine for tests of the game library: the scripts are loaded, and the game's singletons are torn down
/// afterwards. The game itself is not launched; play::Playground does that.
class GameTest : public EngineTest {
protected:
    GameTest();
    ~GameTest() override;

private:
    GameApplication m_application;  // for its teardown
};
