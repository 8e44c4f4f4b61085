#pragma once

#include "engine/scene/Layer.h"

/// A plain dim mask over the running scene that swallows every touch.
class TouchedEventMaskLayer : public engine::Layer {
public:
    static TouchedEventMaskLayer* getInstance();
    static void destroyInstance();

    /// Shows the mask.
    void networkConnect();
    /// Removes the mask.
    void networkConnectStop();
};
