#pragma once

#include "view/home/common/ScreenLayer.h"

/// The card that tells a stage's goals while the run waits for its first tap. It pauses nothing, and a tap on it
/// closes it.
class GameTipLayer : public ScreenLayer {
public:
    static engine::RefPtr<GameTipLayer> create(int stage) { return engine::make<GameTipLayer>(stage); }
    bool init(int stage);

protected:
    void onEnter() override { initLayer(); }

private:
    void initLayer();

    int m_stage = 0;
};
