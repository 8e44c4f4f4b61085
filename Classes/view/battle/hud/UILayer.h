#pragma once

#include "engine/scene/Node.h"

/// An overlay that shows nothing and has nothing to refresh. No scene uses it at present.
class UILayer : public engine::Node {
public:
    static engine::RefPtr<UILayer> create() { return engine::make<UILayer>(); }

    void sceneUpdate(float) {}
};
