#pragma once

namespace engine {

/// What the host drives: the game's object that hears of the launch and of going to the background and back.
/// It is destroyed after the running scene has exited and before the director.
class Application {
public:
    virtual ~Application() = default;

    /// False when the game cannot start.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

}  // namespace engine
