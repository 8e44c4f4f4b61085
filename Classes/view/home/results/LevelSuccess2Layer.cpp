/*
 * Shows a won stage and has the server confirm it. gameResult announces the run to the player
 * model and sends the report, but the stars are stored only on a successful answer. That answer
 * then leads either to the reward panel, for a first three-star result, or to the tutorial's step
 * at the continue button. Both ways off the screen, goOn and playNextStage, settle the tutorial
 * step as they leave.
 */
#include "view/home/results/LevelSuccess2Layer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonNode.h"
#include "model/Player.h"
#include "model/PlayerEvents.h"
#include "network/Network.h"
#include "tool/QelFormat.h"
#include "view/EffectNames.h"
#include "view/battle/control/BattleControl.h"
#include "view/home/common/AssetsLayer.h"
#include "view/home/common/CountUp.h"
#include "view/home/common/MySpineHelper.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/guide/GuideNodeLayer.h"
#include "view/home/guide/GuideRetry.h"
#include "view/home/results/FinishedRun.h"

using namespace engine;

namespace {

constexpr int kLongCountFrames = 180;
constexpr int kShortCountFrames = 120;
constexpr int kStarTrack = 1;
/// What the reward panel shows, and what the player model is told of a stage's first three stars.
constexpr char kShownPerfectCoins[] = "1000";
constexpr int kPerfectCoins = 2000;
constexpr int kPerfectDiamonds = 5;

// Each pair leads from the step at a stage's stars to the step at its continue button.
// guideToContinue uses the first pair that fits.
constexpr std::pair<int, int> kStarsToContinue[] = {
    {guide::kStage1Stars, guide::kStage1Continue}, {guide::kStage2Stars, guide::kStage2Continue},
    {guide::kStage3Stars, guide::kStage3Continue}, {guide::kStage4Stars, guide::kStage4Continue},
    {guide::kStage5Stars, guide::kStage5Continue}, {guide::kStage6Fight, guide::kStage6Continue},
};

/// The player model's hooks for a finished run. The server does the bookkeeping, so they change nothing.
void announceRun() {
    player().assetConsume(asset::kPower, 1);
    player().assetAdd(asset::kCoin, battle().getResultGold());
    finished_run::countForTasks(battle().getResultHeroHP());
}

void announcePerfectReward() {
    player().assetAdd(asset::kDiamond, kPerfectDiamonds);
    player().assetAdd(asset::kPower, 1);
    player().assetAdd(asset::kCoin, kPerfectCoins);
    AssetsLayer::getInstance()->refreshAssets();
}

/// Stores a better result and opens the next stage, unless that is a gate. False when the result is no better.
bool recordStars(int stageNumber, int stars) {
    const int index = stageNumber - 1;
    // A negative stage level counts as no stars, so the star total below grows by the true gain:
    // going from 1 star to 3 adds 2.
    const int starsBefore = std::max(player().getStageLevel(index), 0);
    if (stars <= starsBefore) return false;
    // Only a locked stage is opened, because writing kOpen over a stage already played would lose
    // its stars.
    if (!stage::isGate(stageNumber + 1) && player().getStageLevel(index + 1) == stage::kLocked) {
        player().setStageLevel(index + 1, stage::kOpen);
    }
    player().setStageLevel(index, stars);
    player().setStageStarNum(player().getStageStarNum() + stars - starsBefore);
    return true;
}

std::string bonusText(float share) {
    // A share of 0.25 reads as +25.0%.
    return QelFormat("+%.1f%%", share * 100);
}

}  // namespace

bool LevelSuccess2Layer::loadUI() {
    if (!loadLayout("LevelSuccess2Layer.json")) return false;
    m_countUp = add(CountUp::create());
    onTap("m_parentPal", TapSound::kNone, [this] { m_countUp->finish(); });
    onTap("m_continueBtn", TapSound::kClose, [this] { goOn(); });
    // The layout's share button starts the next stage here.
    onTap("m_shareBtn", [this] { playNextStage(); });

    GuideNodeLayer::showAt({guide::kStage2Start}, find("m_continueBtn"));
    listen(player_event::kGuide, [this] { GuideNodeLayer::showAt({guide::kStage6Continue}, find("m_continueBtn")); });
    return true;
}

void LevelSuccess2Layer::gameResult() {
    announceRun();
    // A run without a valid stage number has been announced by now, but it is neither reported nor
    // recorded.
    if (!stage::isNumber(m_stage)) return;
    RunReport run = finished_run::report();
    run.stagenow = m_stage;
    run.star = battle().getLevelStar();
    // Only this part touches the screen, so it alone goes through whileOpen. onAck holds a copy of
    // the report and no `this`, so recording the stars does not need the screen to be there.
    const auto show = whileOpen([this](bool firstPerfect) { showRecorded(firstPerfect); });
    const AckUIHandler onAck = [run, show](const AckInfo& ack) {
        if (!ack.succeeded()) return logRefusal("GameEnd", ack);
        const bool improved = recordStars(run.stagenow, run.star);
        // Both conditions are needed: three stars on a stage that already had three are no
        // improvement and must not bring the reward again.
        show(improved && run.star == stage::kMaxStars);
    };
    // Without the first stage's result the tutorial shows nothing here, and the next stage's button would move it to
    // a step that no stage won leads on from.
    guide::sendUntilAnswered(this, {guide::kStage1Stars}, onAck, [run](const AckUIHandler& closure) {
        Network::getInstance()->do_GameEnd_Req(run, closure);
    });
}

void LevelSuccess2Layer::showRecorded(bool firstPerfect) {
    if (!firstPerfect) return guideToContinue();
    announcePerfectReward();
    perfectRewardPal();
}

void LevelSuccess2Layer::refreshInfo() {
    setText("m_scorePlusNumLab", bonusText(battle().getAddScore()));
    setText("m_goldPlusNumLab", bonusText(battle().getAddGold()));
    m_countUp->count(find<TextWidget>("m_scoreLabA"), battle().getResultTotal(), kLongCountFrames);
    m_countUp->count(find<TextWidget>("m_nowScoreLabA"), battle().getResultScore(), kShortCountFrames);
    m_countUp->count(find<TextWidget>("m_resultHpLabA"), battle().getResultHeroHP(), kLongCountFrames);
    m_countUp->count(find<TextWidget>("m_gameOverGoldNumLabA"), battle().getResultGold(), kShortCountFrames);
    m_countUp->start();
}

void LevelSuccess2Layer::loadSpine() {
    MySpineHelper::addCentred(find("m_bgSpine"), "StageClear2", effects::kWait, true);
    showStars(battle().getLevelStar());
}

void LevelSuccess2Layer::showStars(int stars) {
    SkeletonNode* starBurst = MySpineHelper::addAtRest(find("m_starSpine"), "StageClear1");
    // A count outside the range leaves the skeleton at rest, since no clip is named for it. Two
    // stars play EffectIn2.
    if (stars < 1 || stars > stage::kMaxStars) return log("[ERROR] (LevelModeResultLayer) {starNum}");
    starBurst->setAnimation(kStarTrack, QelFormat("EffectIn%d", stars), false);
}

void LevelSuccess2Layer::perfectRewardPal() {
    const RefPtr<Widget> panel = Layout::load("LevelRewardLayer.json");
    // Without the panel there is no button whose tap would move the tutorial on, so that happens
    // at once.
    if (!panel) return guideToContinue();
    open(panel);
    panel->find<TextWidget>("goldNumLabA")->setText(kShownPerfectCoins);
    Widget* button = panel->find("m_ensureBtn");
    // The handler belongs to a button inside the panel, so it captures a plain pointer. A RefPtr
    // in it would make the panel keep itself alive.
    onTap(button, whileOpen([this, panel = panel.get()] { onTouchEventPerfectRewardPal(panel); }));

    GuideNodeLayer::showAt(
        {guide::kStage1Stars, guide::kStage2Stars, guide::kStage3Stars, guide::kStage4Stars, guide::kStage5Stars},
        button);
    // Stage 6 has no step of its own for the stars, so it borrows their picture.
    if (GuideNodeLayer::advance(guide::kStage6Fight, guide::kThreeStarPicture)) {
        GuideNodeLayer::show(button);
        // Puts the real step back after the borrowed picture is up. Otherwise the panel's button
        // would not find kStage6Fight to advance from.
        player().setGuidID(guide::kStage6Fight);
    }
}

void LevelSuccess2Layer::onTouchEventPerfectRewardPal(Node* panel) {
    // From kStage6Fight the tutorial goes to the mode-unlocked tip here, so the kStage6Fight pair
    // in kStarsToContinue serves only when no panel was shown.
    if (!GuideNodeLayer::advance(guide::kStage6Fight, guide::kModeUnlockedTip)) guideToContinue();
    // Reached only through the reward panel, so the unlock is announced on this stage's first
    // three stars and not on a win with fewer.
    if (m_stage == stage::kBeforeEndless) {
        Events::post(player_event::kUnlockNormalMode);
        MyUIHelper::winTipsByStringInfo("tip_normalModeUnlock");
    }
    panel->removeFromParent();
}

void LevelSuccess2Layer::guideToContinue() {
    // Returns at the first pair that advances, so the tutorial moves one step at most. At a step
    // in none of the pairs nothing is shown.
    for (const auto& [from, to] : kStarsToContinue) {
        if (GuideNodeLayer::advance(from, to)) return GuideNodeLayer::show(find("m_continueBtn"));
    }
}

void LevelSuccess2Layer::goOn() {
    log("Guide ID : %d", player().getGuidID());
    // The tutorial goes on in the main menu, so it opens no map. Showing these steps has moved the id on already.
    if (GuideNodeLayer::isAt(
            {guide::kStage2Start, guide::kStage3Start, guide::kOpenRoles, guide::kTask2Open, guide::kTask3Open})) {
        GuideNodeLayer::dismiss();
        close();
    } else if (GuideNodeLayer::advanceFrom({guide::kStage6Continue})) {
        close();
    } else {
        leaveForMap();
    }
    // Posted on every way out, and only after the step has been settled, so that listeners find
    // the new one.
    Events::post(player_event::kGuide);
}

void LevelSuccess2Layer::playNextStage() {
    GuideNodeLayer::advanceFrom({guide::kStage1Stars, guide::kStage1Continue - 1});
    leaveForStage(m_stage + 1);
}
