#pragma once

#include "view/home/pvp/PvpMatchmakingLayer.h"

/// The verdict of a race that was won, with its prize. It offers a rematch over the link that is still open.
class PVP_resultWinLayer : public PvpMatchmakingLayer {
public:
    static engine::RefPtr<PVP_resultWinLayer> create() { return engine::make<PVP_resultWinLayer>(); }
    bool init();

    void initWidget();

    // A rematch has neither an account step nor a fee.
    void startPvpAck() {}
    void paySucceseAck(int) {}

private:
    void onEnter() override;
    void onTouchEventMatchingFail() override;
    void showPrize();
    void startPvp();
    void leave();
};
