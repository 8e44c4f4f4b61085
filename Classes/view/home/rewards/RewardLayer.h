#pragma once

#include "view/home/common/ScreenLayer.h"

// STANDIN
class RewardLayer : public ScreenLayer {
public:
    static engine::RefPtr<RewardLayer> create() { return engine::make<RewardLayer>(); }
};
