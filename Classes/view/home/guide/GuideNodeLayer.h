#pragma once

#include "view/home/common/ScreenLayer.h"

// STANDIN
class GuideNodeLayer : public ScreenLayer {
public:
    /// The tag of the hand that marks a target.
    static constexpr int kHandTag = 10210;

    static engine::RefPtr<GuideNodeLayer> create() { return engine::make<GuideNodeLayer>(); }
    void setGuideNodeLayer(engine::Node*) {}
};
