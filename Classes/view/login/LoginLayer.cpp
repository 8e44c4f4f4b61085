/*
 * Sends what was typed to the server and, on success, stores it and hides the panel. The button
 * and the enter key of either field share one submit closure, so all three go through the same
 * check. A refusal is logged and leaves the panel open for another try.
 */
#include "view/login/LoginLayer.h"

#include "BuildSettings.h"
#include "model/Player.h"
#include "network/Network.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/common/WidgetHelpers.h"
#include "view/login/Credentials.h"

using namespace engine;

bool LoginLayer::importUI() {
    if (!loadLayout("LoginLayer.json")) return false;
    m_userName = find<TextField>("m_userName");
    m_password = find<TextField>("m_password");
    // Without protected storage only the name outlasts a restart.
    m_userName->setText(player().getUsernameLocal());
    m_password->setText(settings::kDefaultPassword);

    const Tap submit = [this] { touchEventLogin(); };
    // Every event of a touch on the button clicks, and its release once more: a plain tap clicks three times.
    Widget* button = find("m_loginButton");
    button->setOnTouch([](Widget*, TouchEvent) { play(TapSound::kClick); });
    onTap(button, submit);
    m_userName->setOnEnter(submit);
    m_password->setOnEnter(submit);
    MyUIHelper::loadBuddyBgParticle(find("LayerBgImg"));
    return true;
}

void LoginLayer::onEnter() {
    m_userName->beginEditing();
}

void LoginLayer::onExit() {
    // This reaches beyond the panel: it removes the listeners of other nodes too, apart from those
    // that Events spares for a scene about to enter.
    Events::removeAll();
}

void LoginLayer::touchEventLogin() {
    const Credentials typed{m_userName->getText(), m_password->getText()};
    if (const char* fault = typed.findFault()) return MyUIHelper::TextTipsByStringInfo(fault);
    // The credentials are captured by value because the answer comes after this method has
    // returned. What gets stored is what was sent, even if the fields have been edited since.
    const AckUIHandler onAck = whileOpen([this, typed](const AckInfo& ack) {
        if (!ack.succeeded()) return logRefusal("UserLogin", ack);
        onLoggedIn(typed);
    });
    Network::getInstance()->do_UserLogin_Req(typed.userName, typed.password, onAck);
}

void LoginLayer::onLoggedIn(const Credentials& credentials) {
    player().setUsernameLocal(credentials.userName);
    player().setPasswordLocal(credentials.password);
    MyTextField::closeKeyBoard(m_userName);
    MyTextField::closeKeyBoard(m_password);
    // Hidden rather than closed; EnterLayer takes an invisible panel as a sign that it may open a
    // new one.
    setVisible(false);
}
