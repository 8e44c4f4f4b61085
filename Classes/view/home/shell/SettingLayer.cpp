/*
 * Runs the settings screen on member copies of the player's values. Opening copies them in from
 * the player model, and taps change the copies and the pictures. Music and sound also take effect
 * in GameSound at once, while the model and the server get nothing until updateData, which runs on
 * the back button and before the logout question. Both ways out to the login scene replace the
 * whole scene.
 */
#include "view/home/shell/SettingLayer.h"

#include "engine/scene/Director.h"
#include "model/Player.h"
#include "network/Network.h"
#include "util/Function.h"
#include "util/GameSound.h"
#include "util/StringInfo.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/common/TipLayer.h"
#include "view/home/common/WidgetHelpers.h"
#include "view/home/shell/InfoLayer.h"
#include "view/login/LoginScene.h"

using namespace engine;

namespace {

constexpr int kSensitivityLevels = 3;

void logOut() {
    player().forgetLogin();
    director().replaceScene(LoginScene::create());
}

/// Unlike a logout, this keeps the credentials.
void returnToTitle() {
    player().setPowerTimestamp(static_cast<int>(Function::getCurrTime()));
    player().setWorldRankTimes(0);
    director().replaceScene(LoginScene::create());
}

}  // namespace

bool SettingLayer::init() {
    if (!loadLayout("SettingLayer.json")) return false;
    // The four pictures share one handler, which reads the type and the new state from the name,
    // so renaming a picture in the layout changes what its tap does.
    for (const char* name : {"m_musicOnImg", "m_musicOffImg", "m_soundOnImg", "m_soundOffImg"}) {
        find(name)->setOnTap([this, name] { touchEventVoiceImg(name); });
    }
    setShown("m_downbutton1Btn", false);
    for (int level = 1; level <= kSensitivityLevels; ++level) {
        onTap(sensitivityButton(level), [this, level] { setSensitivity(level); });
    }
    onTap("m_downbutton3Btn", [this] { open(InfoLayer::create()); });
    onTap("m_logOutBtn", [this] { askToLogOut(); });
    onTap("m_backButtonBtn", TapSound::kClose, [this] {
        updateData();
        close();
    });
    MyUIHelper::loadBuddyBgParticle(find("layerBgImg"));
    return true;
}

void SettingLayer::onEnter() {
    const Player& player = *Player::getInstance();
    // No control here changes the play mode; it is copied so that updateData can send it back
    // unchanged with the rest.
    m_playMode = player.getPlaymode();
    // Besides the pictures, this sets the member copy, which would otherwise stay false and be
    // saved as "off".
    setVoiceSwitch(VoiceType::kMusic, player.getBgVolum());
    setVoiceSwitch(VoiceType::kSound, player.getEffVolum());
    setSensitivity(player.getSensitivity());
    listen("State_gameLogout", returnToTitle);
}

void SettingLayer::touchEventVoiceImg(std::string_view picture) {
    // A picture shows the switch as it stands, so a tap on "off" turns it on.
    setVoiceSwitch(picture.starts_with("m_music") ? VoiceType::kMusic : VoiceType::kSound, picture.ends_with("OffImg"));
}

void SettingLayer::setVoiceSwitch(VoiceType type, bool on) {
    const auto showSwitch = [this, on](const char* onPicture, const char* offPicture) {
        setShown(onPicture, on);
        setShown(offPicture, !on);
    };
    if (type == VoiceType::kMusic) {
        m_musicOn = on;
        showSwitch("m_musicOnImg", "m_musicOffImg");
        showSwitch("m_musicControlOnImg", "m_musicControlOffImg");
        GameSound::setBackgroundMusic(on);
    } else {
        m_soundOn = on;
        showSwitch("m_soundOnImg", "m_soundOffImg");
        showSwitch("m_soundControlOnImg", "m_soundControlOffImg");
        GameSound::setEffectMusic(on);
    }
}

Button* SettingLayer::sensitivityButton(int level) const {
    return find<Button>("m_sensitivity" + std::to_string(level) + "Btn");
}

void SettingLayer::setSensitivity(int level) {
    m_sensitivity = level;
    // Visits every button, so the earlier choice is cleared too: level 2 selects the second and
    // deselects the first and third.
    for (int each = 1; each <= kSensitivityLevels; ++each)
        MyButton::setSelected(sensitivityButton(each), each == level);
}

void SettingLayer::updateData() {
    Player& player = *Player::getInstance();
    player.setPlaymode(m_playMode);
    player.setBgVolum(m_musicOn);
    player.setEffVolum(m_soundOn);
    player.setSensitivity(m_sensitivity);
    // The model is already updated and the reply is ignored, so a failed request does not undo the
    // change on this device.
    Network::getInstance()->do_SetSystem_Req(m_playMode, m_musicOn, m_soundOn, m_sensitivity, [](const AckInfo&) {});
}

void SettingLayer::askToLogOut() {
    // Saved before the question is put, so the changes are kept whatever the player answers.
    updateData();
    TipLayer::getInstance()->show(StringInfo::getInstance()->getString("exitLogin"), logOut);
}
