#pragma once

#include "view/home/common/ScreenLayer.h"

/// A plain form of the revive offer, which only counts a purchase: it has no countdown, checks no balance and revives
/// nobody. Nothing opens it at present; a run shows Revive2Layer.
class ReviveLayer : public ScreenLayer {
public:
    static engine::RefPtr<ReviveLayer> create() { return engine::make<ReviveLayer>(); }
    bool init();

protected:
    void onEnter() override;
};
