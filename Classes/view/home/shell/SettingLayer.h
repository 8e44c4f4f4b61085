#pragma once

#include "view/home/common/ScreenLayer.h"

enum class VoiceType { kMusic = 0, kSound = 1 };

/// The settings: music, sound, the steering's sensitivity, the info page and the logout. It works on a copy, which
/// goes to the player model and the server when the player leaves or logs out.
class SettingLayer : public ScreenLayer {
public:
    static engine::RefPtr<SettingLayer> create() { return engine::make<SettingLayer>(); }
    bool init();

    void setVoiceSwitch(VoiceType type, bool on);
    /// From 1 to 3; any other level selects no button.
    void setSensitivity(int level);
    void updateData();

protected:
    void onEnter() override;

private:
    engine::Button* sensitivityButton(int level) const;
    void touchEventVoiceImg(std::string_view picture);
    void askToLogOut();

    int m_playMode = 0;
    bool m_musicOn = false;
    bool m_soundOn = false;
    int m_sensitivity = 0;
};
