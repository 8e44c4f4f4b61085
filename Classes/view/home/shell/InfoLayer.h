#pragma once

#include "view/home/common/ScreenLayer.h"

/// The page about the game, opened from the settings. All of its text is in the layout.
class InfoLayer : public ScreenLayer {
public:
    static engine::RefPtr<InfoLayer> create() { return engine::make<InfoLayer>(); }
    bool init();
};
