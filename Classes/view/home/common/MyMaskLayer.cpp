/*
 * Covers the window with a touchable panel, invisible or tinted, above the scene's dialogs. The
 * layer attaches itself in init and goes away after its delay or when destroyMaskLayer is called.
 */
#include "view/home/common/MyMaskLayer.h"

#include "engine/scene/Director.h"
#include "view/home/common/HomeOrder.h"

using namespace engine;

namespace {

int opacityOf(MaskLayerType type) {
    switch (type) {
        case MaskLayerType::kInvisible: return 0;
        case MaskLayerType::kDim: return kDimMaskOpacity;
    }
    // Reached only by a value outside the handled types, which gives an opaque mask.
    return 255;
}

}  // namespace

RefPtr<Panel> makeTouchMask(int opacity, Color color) {
    RefPtr<Panel> mask = Panel::create();
    mask->setName("touchMask");
    mask->setSize(windowSize());
    mask->setPosition(windowSize().centre());
    mask->setFill(color.withAlpha(static_cast<uint8_t>(opacity)));
    mask->setTouchable(true);
    return mask;
}

RefPtr<MyMaskLayer> MyMaskLayer::create(float delay, MaskLayerType type, std::function<void()> onTouchEnd) {
    return make<MyMaskLayer>(delay, type, std::move(onTouchEnd));
}

bool MyMaskLayer::init(float delay, MaskLayerType type, std::function<void()> onTouchEnd) {
    Scene* scene = runningScene();
    // Without a scene the layer still counts as created, but stays empty and unattached.
    if (!scene) return true;
    Panel* mask = add(makeTouchMask(opacityOf(type)));
    if (onTouchEnd) mask->setOnTap(std::move(onTouchEnd));
    scene->addChild(this, home_z::kMask);
    // A delay of 0 sets no timer, so the mask stays until something else removes it.
    if (delay != 0) after(delay, [this] { destroyMaskLayer(); });
    return true;
}

bool MyMaskLayer::destroyMaskLayer() {
    removeAllChildren();
    removeFromParent();
    return true;
}

void MyMaskLayer::hideLayer() {
    setVisible(false);
}
