#pragma once

#include "view/home/common/ScreenLayer.h"

enum class ControlMode { kTilt = 0, kFinger = 1 };

/// Lets the player choose how to steer, then starts the tutorial battle. No screen opens it at present.
class C_guideOperateLayer : public ScreenLayer {
public:
    static engine::RefPtr<C_guideOperateLayer> create() { return engine::make<C_guideOperateLayer>(); }
    bool init();

    void chooseMode(ControlMode mode);

protected:
    void onEnter() override { m_playMode = kNoneChosen; }

private:
    static constexpr int kNoneChosen = 0;

    void start();

    int m_playMode = kNoneChosen;
};
