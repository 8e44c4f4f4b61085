#pragma once

#include "view/home/common/NodeSingleton.h"
#include "view/home/common/ScreenLayer.h"

// STANDIN
class BigBuddyLayer : public ScreenLayer, public NodeSingleton<BigBuddyLayer> {
public:
    void touchEventBuddyImg(engine::Widget*) {}
};
