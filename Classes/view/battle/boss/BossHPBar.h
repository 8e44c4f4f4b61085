#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

/// The health bar that hangs under a boss. It starts full and shrinks from the right.
class BossHPBar : public engine::Layer {
public:
    static engine::RefPtr<BossHPBar> create() { return engine::make<BossHPBar>(); }
    static engine::RefPtr<BossHPBar> createBossHPBar() { return create(); }
    bool init();

    /// `percent` is 0 to 100.
    void setHP(int percent);
    void setHPre() {}

private:
    engine::Sprite* addPicture(const char* file, int z);

    engine::Sprite* m_barSprite = nullptr;
    float m_barWidth = 0;
    float m_barHeight = 0;
    /// The width of one percent.
    float m_barUnit = 0;
};
