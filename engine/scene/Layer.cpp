/*
 * Sets up nodes of the window's size, plain or filled with a colour.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setAnchor(anchor::kCentre);
    setPlacedByOrigin(true);
    if (Director::exists()) setContentSize(windowSize());
}

ColorLayer::ColorLayer(Color fill) {
    setColor(fill);
    // The alpha is set separately because setColor keeps the node's old one.
    setOpacity(fill.a);
    setTintsChildren(false);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.fill(Rect::of(getContentSize()), state);
}

}  // namespace engine
