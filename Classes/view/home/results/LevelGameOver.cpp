/*
 * Fills a stage's result panel from BattleData. init loads the layout, binds the buttons and stops
 * the sound that is still playing; onEnter then has refreshUI set the stars, figures, bonus texts
 * and pictures. Score and coins show as 0 unless the run was won.
 */
#include "view/home/results/LevelGameOver.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "model/BattleData.h"
#include "tool/QelFormat.h"
#include "util/GameSound.h"
#include "util/JsonConfigUtil.h"
#include "view/home/shell/HomeScene.h"

using namespace engine;

namespace {

enum Outcome { kWon = 1, kLost = 2 };
constexpr int kBonusTexts = 31;
constexpr int kThreeStarSeconds = 90;
constexpr int kTwoStarSeconds = 100;

int starsOf(const BattleData& run) {
    if (run.getGameWin() == kLost) return 0;
    // One star for the finish, one more for 100 seconds or less and a third for 90 or less: 85
    // gives 3, 95 gives 2 and 101 gives 1.
    return 1 + (run.getPlayTime() <= kTwoStarSeconds) + (run.getPlayTime() <= kThreeStarSeconds);
}

std::string bonusText(JsonView words, float fraction) {
    // The cast cuts off the remainder, so a fraction of 0.125 reads as 12%.
    return QelFormat("%s%d%%", words.asText().c_str(), static_cast<int>(fraction * 100));
}

}  // namespace

bool LevelGameOver::init() {
    if (!loadLayout("LevelGameOver/LevelGameOver.json")) return false;
    addBackdrop();
    onTap("m_continueBtn", TapSound::kPage, [] { director().replaceScene(HomeScene::create(HomeType::kPlain)); });
    onTap("m_shareBtn", [this] { shareToIntenet(); });
    onTap("m_rewardBtn", TapSound::kNone, [this] { touchEventGiftBtn(); });
    setShown("m_rewardPal", false);
    // Stopped in init, ahead of onEnter, so that the sound refreshUI plays is not cut off.
    Audio::stopAllEffects();
    Audio::stopMusic();
    return true;
}

void LevelGameOver::addBackdrop() {
    layout()->add(Sprite::create("commonUi/layerBg.jpg"), -1)->setAnchor(anchor::kBottomLeft);
    layout()->add(Sprite::create("commonUi/bubble.png"), -1)->setPosition(getContentSize().centre());
}

void LevelGameOver::onEnter() {
    refreshUI();
    if (BattleData::getInstance()->getGameWin() != kWon) refreshUI();
}

void LevelGameOver::refreshUI() {
    GameSound::playEffectMusic(sound::kGoalUp);
    const BattleData& run = *BattleData::getInstance();
    for (int star = 1; star <= stage::kMaxStars; ++star) {
        find<CheckBox>(QelFormat("m_winStar%d", star))->setChecked(star <= starsOf(run));
    }
    const bool won = run.getGameWin() == kWon;
    setNumber("m_scoreLabel", won ? run.getMonsterScore() + run.getScore() : 0);
    setNumber("m_coinLabel", won ? run.getGold() : 0);

    const JsonDocument messages = JsonConfigUtil::loadConfig("MESSAGE_INFO.json");
    const JsonView texts = messages.root()[kBonusTexts];
    setText("m_scoreLabelText", bonusText(texts["text1"], run.getScoreAddPercent()));
    setText("m_coinLabelText", bonusText(texts["text2"], run.getGoldAddPercent()));

    // An outcome that is neither won nor lost leaves the pictures as they were.
    if (!won && run.getGameWin() != kLost) return;
    for (const char* part : {"m_winPic", "m_winPicText"}) setShown(part, won);
    for (const char* part : {"m_lossPic", "m_lossPicText"}) setShown(part, !won);
}
