#pragma once

#include "view/home/common/ScreenLayer.h"

/// What the reward pop-ups share: the celebration behind the rewards, the continue button and the share button.
class RewardPopup : public ScreenLayer {
protected:
    bool loadUI(const std::string& layoutFile);
    void onEnter() override;

    /// Fills in the rewards.
    virtual void initLayer() = 0;
    static void showReward(engine::Image* icon, engine::Widget* badge, engine::TextWidget* digits, int type, int count);

private:
    void handleTouchEvent();
    void loadSpine();
};
