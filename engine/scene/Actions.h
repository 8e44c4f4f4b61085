#pragma once

#include <functional>
#include <vector>

#include "engine/core/Easing.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

/// Something that happens to a node over time; see Node::run. An action holds its own progress, so each node needs
/// one of its own.
class Action : public Ref {
public:
    /// What an action acts on. `stopped` turns true when the action is stopped from inside one of its own steps.
    struct Stage {
        Node& node;
        const bool& stopped;
    };
    static constexpr float kUnfinished = -1;

    /// Makes the next advance() the first again.
    virtual void rewind() = 0;
    /// Gives the part of `dt` that was not needed once the action has finished, else kUnfinished.
    virtual float advance(const Stage& stage, float dt) = 0;
};

using ActionPtr = RefPtr<Action>;

/// The actions: `node->run(act::sequence({act::moveBy(0.3f, {0, 40}, Ease::kOut), act::removeSelf()}))`.
namespace act {

/// Moves add up: several may run on one node, and the node may be placed meanwhile.
ActionPtr moveBy(float seconds, Vec2 offset, Ease ease = Ease::kLinear);
ActionPtr moveTo(float seconds, Vec2 position, Ease ease = Ease::kLinear);
ActionPtr scaleTo(float seconds, float scale, Ease ease = Ease::kLinear);
ActionPtr scaleTo(float seconds, Vec2 scale, Ease ease = Ease::kLinear);
ActionPtr rotateBy(float seconds, float degrees, Ease ease = Ease::kLinear);
ActionPtr fadeTo(float seconds, int opacity, Ease ease = Ease::kLinear);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr delay(float seconds);

ActionPtr call(std::function<void()> closure);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

/// When a step stops the action or removes the node, the instant steps right after it still run.
ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr repeat(ActionPtr action, int times);
/// Carries leftover time into the next round; an instant action runs once a step.
ActionPtr forever(ActionPtr action);

}  // namespace act
}  // namespace engine
