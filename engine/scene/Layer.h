#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node of the window's size that is placed by its origin and scales about its centre.
class Layer : public Node {
public:
    static RefPtr<Layer> create() { return make<Layer>(); }
    Layer();
};

/// A layer filled with its colour at its opacity; its children are not tinted. It starts out transparent.
class ColorLayer : public Layer {
public:
    static RefPtr<ColorLayer> create(Color fill) { return make<ColorLayer>(fill); }
    explicit ColorLayer(Color fill = kBlack.withAlpha(0));

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

}  // namespace engine
