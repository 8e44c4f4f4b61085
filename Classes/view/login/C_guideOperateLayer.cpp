/*
 * Records how the player wants to steer and starts an endless battle in guide mode. A choice goes
 * into the player model at once, but start looks only at m_playMode, which is reset on entering,
 * so each visit needs a new choice.
 */
#include "view/login/C_guideOperateLayer.h"

#include "engine/scene/Director.h"
#include "model/Player.h"
#include "view/battle/BattleScene.h"
#include "view/battle/control/BattleControl.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/common/WidgetHelpers.h"

using namespace engine;

bool C_guideOperateLayer::init() {
    if (!loadLayout("C_guideOperateLayer.json")) return false;
    onTap("m_mode1Btn", [this] { chooseMode(ControlMode::kTilt); });
    onTap("m_mode2Btn", [this] { chooseMode(ControlMode::kFinger); });
    onTap("m_getBtn", [this] { start(); });
    MyUIHelper::loadBuddyBgParticle(find("uiBgImg"));
    return true;
}

void C_guideOperateLayer::chooseMode(ControlMode mode) {
    // Any other value would pass for finger control below.
    if (mode != ControlMode::kTilt && mode != ControlMode::kFinger) return;
    const bool tilt = mode == ControlMode::kTilt;
    MyButton::setSelected(find<Button>("m_mode1Btn"), tilt);
    MyButton::setSelected(find<Button>("m_mode2Btn"), !tilt);
    m_playMode = tilt ? play_mode::kTilt : play_mode::kFinger;
    player().setPlaymode(m_playMode);
}

void C_guideOperateLayer::start() {
    if (m_playMode == kNoneChosen) return MyUIHelper::TextTipsByStringInfo("choose_control_mode");
    // The guide and endless modes are set on top of the new battle data, before the battle scene
    // is created.
    MyUIHelper::setNewBattleData();
    battle().setGuideMod(true);
    battle().setBattleMod(battlemode::kEndless);
    director().replaceScene(BattleScene::create());
}
