/*
 * Builds the overlay once, hidden, and fills it anew on each show(): a monster and a tip are drawn
 * before the layer turns visible, so the previous pair is not seen. It has to be added to a scene
 * through loadScene() before show() can bring it on screen.
 */
#include "view/login/LoadingLayer.h"

#include <array>

#include "util/Function.h"
#include "util/LoadingTipsInfo.h"
#include "view/EffectNames.h"
#include "view/home/common/HomeOrder.h"
#include "view/home/common/MySpineHelper.h"

using namespace engine;

namespace {

constexpr std::array kMonsters = {"MonsterFlyingBig",   "MonsterFlyingNormal",   "MonsterFlyingSmall",
                                  "MonsterPiranhaBig",  "MonsterPiranhaNormal",  "MonsterPiranhaSmall",
                                  "MonsterSeasnakeBig", "MonsterSeasnakeNormal", "MonsterSeasnakeSmall"};
constexpr int kTipCount = 17;

}  // namespace

bool LoadingLayer::init() {
    if (!loadLayout("LoadingLayer.json")) return false;
    setLocalZ(home_z::kMask);
    hide();
    return true;
}

void LoadingLayer::onEnter() {
    // On every entry, because no listener survives a change of scene.
    listen("Control_loadingClose", [this] { close(); });
}

void LoadingLayer::loadScene(Node* scene) {
    scene->addChild(this);
}

void LoadingLayer::show() {
    setLoadingSpine(kMonsters[Function::draw(kMonsters.size())]);
    setLoadingTips();
    setVisible(true);
}

void LoadingLayer::setLoadingSpine(const std::string& name) {
    Widget* picture = find("m_loadPictureImg");
    // The skeleton from the last show() is still a child of the picture; without this the monsters
    // would pile up.
    picture->removeAllChildren();
    MySpineHelper::addCentred(picture, name, effects::kWait, true);
}

void LoadingLayer::setLoadingTips() {
    // The draw starts at 0 and the tips at 1, so a draw of 0 asks for tip 1 and a draw of 16 for
    // tip 17.
    setText("m_loadingTipLab", LoadingTipsInfo::getInstance()->getTips(Function::draw(kTipCount) + 1));
}
