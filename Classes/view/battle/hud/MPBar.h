#pragma once

#include "engine/scene/BarTimer.h"
#include "engine/scene/Layer.h"

/// The hero's HP bar, as tall as the HP that the run starts with. It watches the battle controller by itself: a loss
/// shows at once and leaves a paler bar draining behind it, a gain rises slowly, and low HP reddens the window's edges.
class MPBar : public engine::Layer {
public:
    static engine::RefPtr<MPBar> create() { return engine::make<MPBar>(); }
    static engine::RefPtr<MPBar> createMPBar() { return create(); }
    bool init();

    void heartBeat(float dt);
    void setHP(int) {}
    void setHPre() {}

protected:
    void onEnter() override;

private:
    engine::BarTimer* addFill(const char* picture, int z, const char* name);
    void placeSparkles(float share);

    float m_heightScale = 1;
    float m_shownHP = 0;  // trails the hero's
    engine::BarTimer* m_fill = nullptr;
    engine::BarTimer* m_injuredFill = nullptr;
    engine::Node* m_sparkles = nullptr;
    engine::RefPtr<engine::Node> m_warning;  // a child of the parent, so that it shows while the bar is hidden
};
