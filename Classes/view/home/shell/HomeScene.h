#pragma once

#include "engine/core/Property.h"
#include "engine/scene/Scene.h"
#include "model/GameEnums.h"

/// The scene in which every menu screen lives. It shows the main menu and the currency bar, and over them the result
/// screen of whatever the player comes back from.
class HomeScene : public engine::Scene {
public:
    static engine::RefPtr<HomeScene> create(HomeType type) { return engine::make<HomeScene>(type); }
    explicit HomeScene(HomeType type) : m_HomeType(type) {}

    /// Replaces the running scene with a new home scene.
    static void enter(HomeType type = HomeType::kPlain);

    PROPERTY(HomeType, HomeType);

protected:
    void onEntered() override;
    void onExit() override;
};
