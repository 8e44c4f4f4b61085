#pragma once

#include <string>

#include "engine/scene/Layer.h"

struct HeroNtf;

// STANDIN
class BattleUILayer : public engine::Layer {
public:
    static engine::RefPtr<BattleUILayer> create() { return engine::make<BattleUILayer>(); }

    void sceneUpdate(float) {}
    void ntf(HeroNtf&) {}
    /// For the tutorial: lifts the attack button to z 200, and shows the tap pointer at z 201.
    void pointAtRedCard() {}
    void refreshFriend(int /*score*/, const std::string& /*name*/) {}
};
