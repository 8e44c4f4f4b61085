/*
 * Empties the caches before the title screen is built, and runs the shared scene cleanup on
 * leaving.
 */
#include "view/login/LoginScene.h"

#include "util/Function.h"
#include "view/home/common/Caches.h"
#include "view/login/EnterLayer.h"

void LoginScene::onEntered() {
    purgeCaches();
    addChild(EnterLayer::create());
}

void LoginScene::onExit() {
    Function::sceneEnd();
}
