/*
 * Starts short-lived effects and sees to their removal. The helpers stack: showOverlay fills a
 * layer with skeletons from centred and hands it to showFor, which adds it to the running scene
 * and leaves the rest to removeAfter. Each delayed removal is timed by a node, its clock, which
 * may differ from the node that is removed.
 */
#include "view/battle/BattleEffects.h"

#include "engine/scene/Director.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/world/GoldNum.h"

using namespace engine;

namespace effects {

void removeAfter(Node* clock, float seconds, Node* node) {
    // The callback holds a weak reference, so a node that has been freed before the delay is over
    // is simply skipped.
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

RefPtr<SkeletonNode> centred(const char* skeleton, const char* animation, bool loop) {
    auto effect = SkeletonNode::create(skeleton);
    effect->setAnimation(0, animation, loop);
    effect->setPosition(windowSize().centre());
    return effect;
}

void showFor(float seconds, Node* effect, int z) {
    runningScene()->addChild(effect, z);
    removeAfter(runningScene(), seconds, effect);
}

void showOverlay(std::initializer_list<const char*> skeletons, int z, float seconds) {
    const auto layer = Layer::create();
    for (const char* skeleton : skeletons) layer->addChild(centred(skeleton, kIn, false));
    showFor(seconds, layer, z);
}

void showTip(int id, int time) {
    const auto tip = GoldNum::create();
    tip->setGold(id);
    tip->setTime(time);
    Events::post(battleevent::kAlert, tip.get());
}

}  // namespace effects
