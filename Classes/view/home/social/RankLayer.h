#pragma once

#include "view/home/common/ScreenLayer.h"

// STANDIN
class RankLayer : public ScreenLayer {
public:
    static engine::RefPtr<RankLayer> create() { return engine::make<RankLayer>(); }
};
