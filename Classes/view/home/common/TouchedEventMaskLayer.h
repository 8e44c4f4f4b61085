#pragma once

#include "engine/scene/Layer.h"
#include "view/home/common/NodeSingleton.h"

/// A plain dim mask over the running scene that swallows every touch.
class TouchedEventMaskLayer : public engine::Layer, public NodeSingleton<TouchedEventMaskLayer> {
public:
    /// Shows the mask.
    void networkConnect();
    /// Removes the mask.
    void networkConnectStop();
};
