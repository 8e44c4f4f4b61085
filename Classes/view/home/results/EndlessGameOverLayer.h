#pragma once

#include "view/home/common/ScreenLayer.h"

// STANDIN
class EndlessGameOverLayer : public ScreenLayer {
public:
    static engine::RefPtr<EndlessGameOverLayer> create() { return engine::make<EndlessGameOverLayer>(); }
};
