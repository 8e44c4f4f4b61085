#pragma once

#include "view/home/common/ScreenLayer.h"

class PVP_resultLoseLayer;
class PVP_resultWinLayer;

/// What the home scene shows after a race: the player's own result, until the referee's verdict brings the win or the
/// loss screen. After a few seconds without a verdict the player may leave.
class PVP_resultLagLayer : public ScreenLayer {
public:
    static engine::RefPtr<PVP_resultLagLayer> create() { return engine::make<PVP_resultLagLayer>(); }
    bool init();

private:
    void onEnter() override;
    void onExit() override { stopListeningToAll(); }
    void initWidget();
    void initPal();
    void countDown();
    void setMayLeave(bool mayLeave);
    void showWin();
    void showLoss();
    void leave();

    engine::WeakPtr<PVP_resultWinLayer> m_winScreen;
    engine::WeakPtr<PVP_resultLoseLayer> m_lossScreen;
    int m_countdown = 0;
};
