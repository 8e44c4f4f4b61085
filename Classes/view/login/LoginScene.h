#pragma once

#include "engine/scene/Scene.h"

/// The first scene of the game, and the one that a logout returns to. It holds the title screen.
class LoginScene : public engine::Scene {
public:
    static engine::RefPtr<LoginScene> create() { return engine::make<LoginScene>(); }

protected:
    void onEntered() override;
    void onExit() override;
};
