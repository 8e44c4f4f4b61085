#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class DrawList;

/// Finds the nodes that claim a touch and tells them how it goes on. A claimer that has left the scene hears no more.
class TouchRouter {
public:
    void begin(const DrawList& visible, Vec2 location);
    void move(Vec2 location);
    void end(Vec2 location);
    void cancel();

    std::vector<RefPtr<Node>> claimers() const;

private:
    void moveTo(Vec2 location);

    Touch m_touch;
    std::vector<WeakPtr<Node>> m_claimers;
};

}  // namespace engine
