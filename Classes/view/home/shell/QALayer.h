#pragma once

#include "view/home/common/ScreenLayer.h"

/// The help page. Its guide button starts the tutorial battle.
class QALayer : public ScreenLayer {
public:
    static engine::RefPtr<QALayer> create() { return engine::make<QALayer>(); }
    bool init();

protected:
    void onEnter() override;
};
