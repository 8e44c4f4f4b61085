#pragma once

#include "view/home/common/ScreenLayer.h"

// STANDIN
class AddFriendLayer : public ScreenLayer {
public:
    static engine::RefPtr<AddFriendLayer> create() { return engine::make<AddFriendLayer>(); }
};
