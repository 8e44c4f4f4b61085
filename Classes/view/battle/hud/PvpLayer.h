#pragma once

#include "engine/scene/Layer.h"

// STANDIN
class PvpLayer : public engine::Layer {
public:
    static engine::RefPtr<PvpLayer> create() { return engine::make<PvpLayer>(); }

    void test(float) {}
    void updatePvpPos(float) {}
    void sendBattleData(float) {}
};
