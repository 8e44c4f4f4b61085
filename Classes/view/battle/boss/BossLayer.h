#pragma once

#include "engine/scene/Node.h"

struct HeroNtf;

class BossLayer : public engine::Node {
public:
    static engine::RefPtr<BossLayer> create() { return engine::make<BossLayer>(); }
    void sceneUpdate(float dt);
    void ntf(HeroNtf& notice);
    /// Whether a boss has been built and is being fought.
    bool isActive() const { return m_isActive; }

private:
    bool m_isActive = false;
};
