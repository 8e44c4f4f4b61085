#pragma once

#include "view/home/common/ScreenLayer.h"

// STANDIN
class TaskLayer : public ScreenLayer {
public:
    static engine::RefPtr<TaskLayer> create() { return engine::make<TaskLayer>(); }
};
