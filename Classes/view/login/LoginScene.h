// STANDIN
#pragma once

#include "engine/scene/Scene.h"

class LoginScene : public engine::Scene {
public:
    static engine::RefPtr<LoginScene> create() { return engine::make<LoginScene>(); }
};
