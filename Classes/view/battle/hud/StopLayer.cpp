/*
 * Turns taps in the pause dialog into changes of the player's settings or of the run. The sound
 * switches and the steering buttons write to the player model, pass the new value on to the sound
 * or the battle control, and then call initState, which reads the model back to place the marks.
 * Continuing and giving up both close the layer, and giving up chooses its way out by the
 * control's guide flags.
 */
#include "view/battle/hud/StopLayer.h"

#include "engine/scene/Director.h"
#include "model/Player.h"
#include "util/GameSound.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/control/BattleEvents.h"
#include "view/home/shell/HomeScene.h"

using namespace engine;

bool StopLayer::init() {
    if (!loadLayout("Stop2Layer.json")) return false;
    setShown("m_downBgImg", false);
    onTap("m_continueBtn", [this] { continueRun(); });
    onTap("m_giveUpBtn", TapSound::kClose, [this] { giveUp(); });
    onTap("m_musicBgBtn", [this] { switchMusic(); });
    onTap("m_soundBgBtn", [this] { switchEffects(); });
    // Each button names the mode it leaves and then the one it sets. A tap on the mode already in
    // use therefore stops at the guard in choosePlayMode and posts no event.
    onTap("m_gravityModeBtn", [this] { choosePlayMode(play_mode::kFinger, play_mode::kTilt); });
    onTap("m_fingerModeBtn", [this] { choosePlayMode(play_mode::kTilt, play_mode::kFinger); });
    return true;
}

void StopLayer::initState() {
    const Player& player = *Player::getInstance();
    setShown("m_forbidImg", !player.getBgVolum());
    setShown("m_forbid1Img", !player.getEffVolum());
    setShown("m_fingerModeMarkImg", player.getPlaymode() == play_mode::kFinger);
    setShown("m_gravityModeMarkImg", player.getPlaymode() == play_mode::kTilt);
}

void StopLayer::continueRun() {
    Events::post(battleevent::kResume);
    battle().setPause(false);
    close();
}

void StopLayer::giveUp() {
    close();
    BattleControl& control = battle();
    // In guide mode with no guide running the game is not ended through gameOver; the hero's run
    // is simply left for the home scene.
    if (control.getGuideMod() && !control.getIsGuideRunning()) {
        return director().replaceScene(HomeScene::create(HomeType::kStageLost));
    }

    control.setLevelWin(false);
    control.gameOver();
    // A running guide counts as a lost level first and then goes to the plain home scene as well.
    if (!control.getIsGuideRunning()) return;
    director().replaceScene(HomeScene::create(HomeType::kPlain));
    control.setIsGuideRunning(false);
}

void StopLayer::switchMusic() {
    Player& player = *Player::getInstance();
    player.setBgVolum(!player.getBgVolum());
    GameSound::setBackgroundMusic(player.getBgVolum());
    initState();
}

void StopLayer::switchEffects() {
    Player& player = *Player::getInstance();
    player.setEffVolum(!player.getEffVolum());
    GameSound::setEffectMusic(player.getEffVolum());
    initState();
}

void StopLayer::choosePlayMode(int from, int to) {
    if (player().getPlaymode() != from) return;
    player().setPlaymode(to);
    battle().setGravityControl(to == play_mode::kTilt);
    initState();
    Events::post(battleevent::kResetMode);
}
