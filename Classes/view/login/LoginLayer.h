#pragma once

#include "view/home/common/ScreenLayer.h"

struct Credentials;

/// The login panel over the title screen. There is no sign-up: the server makes an account for any new name. After a
/// login the panel stores the credentials and hides.
class LoginLayer : public ScreenLayer {
public:
    static engine::RefPtr<LoginLayer> create() { return engine::make<LoginLayer>(); }
    bool init() { return importUI(); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    bool importUI();
    void touchEventLogin();
    void onLoggedIn(const Credentials& credentials);

    engine::TextField* m_userName = nullptr;
    engine::TextField* m_password = nullptr;
};
