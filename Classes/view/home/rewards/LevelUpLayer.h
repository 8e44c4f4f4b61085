#pragma once

#include "view/home/common/ScreenLayer.h"

// STANDIN
class LevelUpLayer : public ScreenLayer {
public:
    static engine::RefPtr<LevelUpLayer> create() { return engine::make<LevelUpLayer>(); }
};
