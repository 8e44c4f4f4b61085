#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "engine/ui/Panel.h"

enum class MaskLayerType { kInvisible = 0, kDim = 1 };

inline constexpr int kDimMaskOpacity = 180;

/// A window-sized panel of one colour that swallows every touch.
engine::RefPtr<engine::Panel> makeTouchMask(int opacity, engine::Color color = engine::kBlack);

/// Blocks all touches while a screen waits for an animation or a reply. Creating it puts it on the running scene.
class MyMaskLayer : public engine::Layer {
public:
    /// With a `delay` other than 0 the mask removes itself after that many seconds.
    static engine::RefPtr<MyMaskLayer> create(float delay, MaskLayerType type,
                                              std::function<void()> onTouchEnd = nullptr);
    bool init(float delay, MaskLayerType type, std::function<void()> onTouchEnd);

    bool destroyMaskLayer();
    /// Leaves the mask in the scene, unseen and letting touches through.
    void hideLayer();
};
