#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// The root of a tree that the director can run.
class Scene : public Layer {
public:
    static RefPtr<Scene> create() { return make<Scene>(); }
    Scene() : m_firstListener(Events::nextId()) {}

protected:
    /// Called once a step, after the actions, animations and schedules, unless the scene is paused.
    virtual void stepWorld(float /*dt*/) {}

private:
    friend class Director;
    Events::ListenerId m_firstListener;
};

}  // namespace engine
