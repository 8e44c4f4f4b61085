#pragma once

#include "engine/scene/BarTimer.h"
#include "engine/scene/Layer.h"

/// Despite its name, the bonus meter: an upright bar that fills towards the reward flight. The hero's HP is on MPBar.
class HPBar : public engine::Layer {
public:
    static engine::RefPtr<HPBar> create() { return engine::make<HPBar>(); }
    static engine::RefPtr<HPBar> createHPBar() { return create(); }
    bool init();

    void setHP(int percent) { m_fill->setPercent(static_cast<float>(percent)); }
    void setHPre() {}

private:
    engine::BarTimer* m_fill = nullptr;
};
