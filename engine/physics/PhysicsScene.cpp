/*
 * Switches a debug overlay on and off: a child node that asks the world for its shape bounds at
 * each draw and frames them in red.
 */
#include "engine/physics/PhysicsScene.h"

#include <limits>

#include "engine/render/Renderer.h"

namespace engine {

namespace {

constexpr const char* kOutlinesName = "engine.shapeOutlines";

class ShapeOutlines : public Node {
public:
    explicit ShapeOutlines(const PhysicsWorld* world) : m_world(world) { setName(kOutlinesName); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override {
        const DrawState red = state.tinted(Color::rgb(0xff0000));
        for (const Rect& box : m_world->getShapeBounds()) {
            // A box at (10, 20) of 36 by 70 gets strips at y 20 and 90 and at x 10 and 46.
            for (const float y : {box.y, box.y + box.height}) renderer.fill({box.x, y, box.width, 1}, red);
            for (const float x : {box.x, box.x + box.width}) renderer.fill({x, box.y, 1, box.height}, red);
        }
    }

private:
    const PhysicsWorld* m_world;  // its parent's
};

}  // namespace

void PhysicsScene::setShapesOutlined(bool outlined) {
    // Removing first keeps repeated calls from stacking overlays.
    removeChildByName(kOutlinesName);
    if (outlined) addChild(make<ShapeOutlines>(&m_world), std::numeric_limits<int>::max());
}

}  // namespace engine
