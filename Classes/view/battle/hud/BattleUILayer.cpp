/*
 * Keeps the HUD up to date during a run and handles the pause and the countdown that ends it.
 * Figures arrive in two ways: sceneUpdate() reads them from the battle controller, while ntf()
 * takes the notices that switch card glows and prop timers. A pause sets m_runPaused and stops the
 * running scene, and the timer in readyGo() undoes both, so another tap on the pause button in
 * between does nothing. The labels and bars must have been built by onEnter() before sceneUpdate()
 * first runs.
 */
#include "view/battle/hud/BattleUILayer.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "util/GameSound.h"
#include "view/battle/BattleEffects.h"
#include "view/battle/BattleScene.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/control/PvpEvents.h"
#include "view/battle/hud/HPBar.h"
#include "view/battle/hud/HudParts.h"
#include "view/battle/hud/MPBar.h"
#include "view/battle/hud/StopLayer.h"
#include "view/battle/world/ObjectTags.h"

using namespace engine;

namespace {

// The run is released after this time, whatever the countdown's animation is doing, so a change to
// one needs the other checked.
constexpr float kReadyGoSeconds = 2.34f;
constexpr int kPauseVeilTag = 101;

// In percent of the window's width.
constexpr float kMetreSignAfterOneDigit = 18.5f;
constexpr float kMetreSignPerDigit = 2.5f;

}  // namespace

// The parts are not built here but in onEnter(), so until then their pointers are null.
bool BattleUILayer::init() {
    setName("hud");
    // The title screen has loaded the sheet already, unless the battle was reached without it.
    Picture::addSheet("BattleUI.plist");
    loadUI();
    updateEffectItem();
    return true;
}

void BattleUILayer::onExit() {
    Events::removeAll();
}

Vec2 BattleUILayer::getPositionFormScale(float x, float y) {
    return windowSize().at(x / 100, y / 100);
}

void BattleUILayer::sceneUpdate(float) {
    const BattleControl& control = battle();
    hud::showNumber(m_goldLabel, control.getCoinSliver());
    setScore(std::to_string(control.getResultScore()));
    // Null in stage mode, where buildHeight() is not called.
    if (m_heightLabel) {
        hud::showNumber(m_heightLabel, static_cast<int>(control.getCurrentH()));
        m_bonusBar->setHP(control.getCurrentPricePer());
    }

    const int mode = control.getGameMod();
    const bool onTheWay = mode == gamemode::kClimb || mode == gamemode::kPinball;
    m_hpBar->setVisible(onTheWay || mode == gamemode::kBoss);
    // Outside the endless climb the gauge stays as buildNextHpGauge() left it, hidden.
    if (control.getBattleMod() == battlemode::kEndless) m_nextHpGauge->setVisible(onTheWay);
}

void BattleUILayer::setScore(const std::string& text) {
    m_scoreLabel->setText(text);
}

// Moves the sign right by one step for each digit after the first: a height of 250 passes 10 and
// 100, so the sign stands at 18.5 + 2 * 2.5 = 23.5 percent. From 10000 on it stays at 28.5.
void BattleUILayer::placeMetreSign() {
    const float height = battle().getCurrentH();
    float percent = kMetreSignAfterOneDigit;
    for (const float longer : {10.f, 100.f, 1000.f, 10000.f}) {
        if (height >= longer) percent += kMetreSignPerDigit;
    }
    m_metreSign->setPositionX(getPositionFormScale(percent, 0).x);
}

void BattleUILayer::ntf(HeroNtf& notice) {
    if (notice.type == HeroNtf::kWorld) return onWorldNotice(notice);
    if (notice.type != HeroNtf::kHud) return;

    if (notice.levelType == HeroNtf::kRedrawMeter) m_bonusBar->setHP(battle().getCurrentPricePer());
    // The sign of the code is the switch: n starts the skill of card n, -n ends it, and 0 names no
    // card.
    if (notice.code != 0) cardSkillEffect(std::abs(notice.code), notice.code > 0);
}

void BattleUILayer::onWorldNotice(const HeroNtf& notice) {
    hud::showNumber(m_goldLabel, battle().getCoinSliver());
    battle().setResultGold(battle().getCoinSliver());
    if (notice.levelType == HeroNtf::kEmptyBar) {
        m_bonusPoints = 0;
        m_bonusBar->setHP(0);
    }

    const std::pair<int, int> times[] = {{tag::kCardForbid, notice.forbidTime},
                                         {tag::kReverse, notice.reverseTime},
                                         {tag::kShield, notice.shieldTime},
                                         {tag::kMagnet, notice.magnetTime}};
    // A positive time is the frames left, a negative one says that the prop has ended, and 0
    // carries no news and leaves the row alone.
    for (const auto& [prop, framesLeft] : times) {
        if (framesLeft < 0) propOverTime(prop);
        if (framesLeft <= 0) continue;
        propStart(prop);
        propSetTime(prop, framesLeft);
    }
}

void BattleUILayer::refreshFriend(int score, const std::string& name) {
    if (battle().getBattleMod() != battlemode::kEndless || !m_surpassPanel) return;
    m_friendName->setText(name);
    hud::showNumber(m_friendScore, score);
    if (score < 0) m_surpassPanel->setVisible(false);
}

void BattleUILayer::menuCallBackPause() {
    GameSound::playEffectMusic(sound::kButtonClick);
    if (m_runPaused || battle().getBattleMod() == battlemode::kPvp) return;
    // The revive offer or a tutorial picture holds the run, and the countdown must not set it going under them.
    if (runningScene()->isPaused()) return;

    m_runPaused = true;
    battle().setPause(true);
    // The pause clears the missiles, and with them what ends their bullet time: kept, it would stretch the countdown
    // to half a minute, and the rest of the missile mode after it.
    director().setTimeScale(1);
    runningScene()->addChild(StopLayer::create(), battlez::kPauseDialog);
    runningScene()->pause();
}

void BattleUILayer::readyGo() {
    m_countdown->setVisible(true);
    m_countdown->setAnimation(0, effects::kIn, false);
    after(kReadyGoSeconds, [this] {
        m_countdown->setVisible(false);
        m_runPaused = false;
        runningScene()->resume();
        if (!battle().getIsPvpRunning()) return;
        // The flag is set first, so that listeners to the event find it set.
        battle().setJumpStartOk(true);
        Events::post(pvpevent::kGoEnd);
    });
}

void BattleUILayer::menuCallBackContinue() {
    hidePauseButtons();
    if (m_ready) return;
    readyGo();
    m_ready = true;
    m_runPaused = false;
}

void BattleUILayer::menuCallBackGiveUp() {
    hidePauseButtons();
    Audio::stopAllEffects();
    Audio::stopMusic();
}

void BattleUILayer::hidePauseButtons() {
    GameSound::playEffectMusic(sound::kButtonClick);
    removeChildByTag(kPauseVeilTag);
    m_continueButton->setVisible(false);
    m_giveUpButton->setVisible(false);
}
