#pragma once

#include <string>

#include "engine/scene/Layer.h"

// STANDIN
class GuideLayer : public engine::Layer {
public:
    static engine::RefPtr<GuideLayer> create() { return engine::make<GuideLayer>(); }

    void StartGame(int /*type*/) {}
    void EndGame() {}
    void GuideOrder(const std::string& /*name*/) {}
    void GuideOrderImg(const std::string& /*name*/) {}
    void setGuideLayer(const std::string& /*name*/) {}
};
