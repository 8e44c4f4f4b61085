#pragma once

#include "view/home/common/ScreenLayer.h"

/// The pause dialog: continue or give up, the two sound switches, and the way of steering. The HUD opens it over the
/// paused scene and resumes that afterwards. The choices stay in the player model; nothing is sent.
class StopLayer : public ScreenLayer {
public:
    static engine::RefPtr<StopLayer> create() { return engine::make<StopLayer>(); }
    bool init();

protected:
    void onEnter() override { initState(); }

private:
    /// Makes the four marks follow the player's settings.
    void initState();
    void continueRun();
    void giveUp();
    void switchMusic();
    void switchEffects();
    void choosePlayMode(int from, int to);
};
