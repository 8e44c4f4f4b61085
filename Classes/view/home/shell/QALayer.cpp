/*
 * Wires the help page's buttons and hides the shared assets bar while the page is up, showing it
 * again on the back button.
 */
#include "view/home/shell/QALayer.h"

#include "engine/scene/Director.h"
#include "view/battle/BattleScene.h"
#include "view/battle/control/BattleControl.h"
#include "view/home/common/AssetsLayer.h"
#include "view/home/common/MyUIHelper.h"

namespace {

// The battle data is renewed and both guide flags are set before the scene is created, so
// BattleScene starts with them in place.
void startTutorialBattle() {
    MyUIHelper::setNewBattleData();
    battle().setIsGuideRunning(true);
    battle().setGuideMod(true);
    engine::director().replaceScene(BattleScene::create());
}

}  // namespace

bool QALayer::init() {
    if (!loadLayout("QALayer.json")) return false;
    onTap("m_backButtonBtn", TapSound::kClose, [this] {
        AssetsLayer::getInstance()->show(true);
        close();
    });
    onTap("m_guideBtn", startTutorialBattle);
    MyUIHelper::loadBuddyBgParticle(find("QABgImg"));
    return true;
}

void QALayer::onEnter() {
    AssetsLayer::getInstance()->show(false);
}
