/*
 * Puts a single touch mask over the running scene: further networkConnect() calls do nothing while
 * it is attached, so one networkConnectStop() is enough to remove it.
 */
#include "view/home/common/TouchedEventMaskLayer.h"

#include "engine/scene/Director.h"
#include "view/home/common/HomeOrder.h"
#include "view/home/common/MyMaskLayer.h"

void TouchedEventMaskLayer::networkConnect() {
    engine::Scene* scene = engine::runningScene();
    if (!scene || getParent()) return;
    removeAllChildren();
    addChild(makeTouchMask(kDimMaskOpacity));
    scene->addChild(this, home_z::kMask);
}

void TouchedEventMaskLayer::networkConnectStop() {
    removeAllChildren();
    removeFromParent();
}
