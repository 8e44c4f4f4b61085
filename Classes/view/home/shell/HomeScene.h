// STANDIN
#pragma once

#include "engine/core/Property.h"
#include "engine/scene/Scene.h"
#include "model/GameEnums.h"

class HomeScene : public engine::Scene {
public:
    static engine::RefPtr<HomeScene> create(HomeType type) { return engine::make<HomeScene>(type); }
    explicit HomeScene(HomeType type) : m_HomeType(type) {}

    PROPERTY(HomeType, HomeType);
};
