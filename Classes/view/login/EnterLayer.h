#pragma once

#include "view/home/common/ScreenLayer.h"

class LoginLayer;

/// The title screen. After the logo it logs in with the stored credentials, or opens the login panel. Its button then
/// preloads the sheets of a run, one a frame, and leads to role creation, last week's ranking or the home scene.
class EnterLayer : public ScreenLayer {
public:
    static engine::RefPtr<EnterLayer> create() { return engine::make<EnterLayer>(); }

    void login();
    /// Puts sparkles on the enter button.
    void loadSpine();

protected:
    void onEntered() override;
    void onExit() override;

private:
    bool loadUI();
    void logoDelaySchedule(float dt);
    void openLoginPanel();
    void onEnterButton();
    void preloadNextSheet();
    void route();
    void requestLastWeeksRanks();

    engine::WeakPtr<LoginLayer> m_loginPanel;
    float m_logoSeconds = 0;
    size_t m_nextSheet = 0;
};
