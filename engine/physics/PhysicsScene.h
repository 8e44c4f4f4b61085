#pragma once

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace engine {

/// A scene whose nodes may have bodies. Its world rests while the scene is paused, and works in the scene's own
/// coordinates, so shaking the scene disturbs nothing.
class PhysicsScene : public Scene {
public:
    PhysicsWorld& getPhysicsWorld() { return m_world; }
    /// For debugging: outlines the box of every shape, over all else.
    void setShapesOutlined(bool outlined);

protected:
    void stepWorld(float dt) override { m_world.step(dt); }

private:
    PhysicsWorld m_world;
};

}  // namespace engine
