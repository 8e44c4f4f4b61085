/*
 * Ends and triggers short animations; the removals are timed on a clock node that the caller can
 * choose.
 */
#include "view/battle/world/Effects.h"

#include "engine/scene/Director.h"

using namespace engine;

namespace effect {

void removeAfter(Node* clock, float seconds, Node* node) {
    // The weak pointer lets the node be removed and freed earlier by someone else; the timer then
    // does nothing.
    clock->after(seconds, [node = WeakPtr<Node>(node)] {
        if (node) node->removeFromParent();
    });
}

void removeAfter(float seconds, Node* node) {
    removeAfter(node, seconds, node);
}

void dismissWhenDone(SkeletonNode* node) {
    node->setCompleteListener([node](int) {
        node->setVisible(false);
        removeAfter(runningScene(), 1, node);
    });
}

void trigger(Node* object) {
    if (auto* skeleton = dynamic_cast<SkeletonNode*>(object)) skeleton->setAnimation(0, kIn, false);
}

}  // namespace effect
