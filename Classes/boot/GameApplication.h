#pragma once

#include "engine/platform/Application.h"
#include "engine/scene/Director.h"

/// The game as its host sees it. Launching sets the engine up, loads the scripts and shows the login scene; destroying
/// it takes down everything that outlives a scene.
class GameApplication final : public engine::Application {
public:
    static constexpr engine::Size kDesignSize{640, 960};

    ~GameApplication() override;

    /// False, with no scene running, when the script registry cannot be loaded.
    bool launch() override;
    void enterBackground() override;
    /// Catches up on power; a PvP match that was running is lost.
    void enterForeground() override;

    /// Screens squatter than the design are letter-boxed; on taller ones more of the world is seen.
    static engine::Fit fitFor(engine::Size screen);
    /// Tells the engine where the resources lie.
    static void setSearchPaths();

private:
    static void initPlatformConfig();
};
