#pragma once

#include "view/home/common/ScreenLayer.h"

/// The verdict of a race that was lost. The match has been stopped by the time it is shown.
class PVP_resultLoseLayer : public ScreenLayer {
public:
    static engine::RefPtr<PVP_resultLoseLayer> create() { return engine::make<PVP_resultLoseLayer>(); }
    bool init();

    void initWidget();
};
