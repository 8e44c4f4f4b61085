/*
 * Runs the stage map: paints each stage button from the player's stored levels, routes a tap to
 * the pre-battle panel or the unlock dialog, and keeps the home tutorial in step. A tap first
 * passes its tutorial step and then goes through touchStageBtn(), which records the selected stage
 * that the dialog's handlers read later. An unlock goes to the server, and the stored level and
 * the buttons change only after it succeeds. One table of tutorial steps drives both the pointing
 * and the advancing. Stage numbers start at 1 but stored levels are indexed from 0, hence the `-
 * 1` at those calls.
 */
#include "view/home/entry/LevelModeLayer.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "model/Player.h"
#include "model/PlayerEvents.h"
#include "network/Network.h"
#include "tool/QelFormat.h"
#include "util/StageInfo.h"
#include "view/battle/control/BattleControl.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/common/WidgetHelpers.h"
#include "view/home/entry/BattleSetup.h"
#include "view/home/entry/LevelEnterLayer.h"
#include "view/home/guide/GuideNodeLayer.h"

using namespace engine;

namespace {

constexpr int kDialogZ = 25;
constexpr int kStartHintTag = 100001;
constexpr float kStartDelay = 0.5f;
// The gate in the tutorial's table, which has two steps: one to pick it while locked and one to
// pick it unlocked.
constexpr int kFirstGate = 6;
/// The step after kStage3Stars, which the course jumps over.
constexpr int kAfterStage3Stars = guide::kStage3Stars + 1;

/// A tutorial step that points at a stage button.
struct StageStep {
    int guideId;
    int stageNumber;
    bool locksScrolling = true;
};
constexpr StageStep kStageSteps[] = {
    {guide::kStage1PickStage, 1},
    {guide::kStage2PickStage, 2},
    {guide::kStage3PickStage, 3, false},
    {guide::kStage4PickStage, 4},
    {guide::kStage5PickStage, 5},
    {guide::kStage6PickStage, kFirstGate},
    {guide::kStage6PickUnlocked, kFirstGate},
};

}  // namespace

bool LevelModeLayer::init(int stageOnEntry) {
    if (!loadLayout("LevelModeLayer.json")) return false;
    m_stageOnEntry = stageOnEntry;
    m_stageView = find<ScrollView>("levelPointSvp");
    onTap("m_backButtonBtn", TapSound::kClose, [this] { goBack(); });
    for (int number = 1; number <= stage::kCount; ++number) {
        // The tutorial moves on before the stage is touched, because stageOpen() chooses its own
        // hint by the guide id that this leaves.
        onTap(stageButton(number), [this, number] {
            passGuideStep(number);
            touchStageBtn(number);
        });
    }
    setGuide();
    return true;
}

void LevelModeLayer::onEnter() {
    player().setIsLevelModeLayer(true);
    m_selectedStage = kNoStage;
    m_stageView->jumpToEnd();
    refreshStageState();
    refreshStageStarNum();
    // Skips the tap handler, so no tutorial step is passed. A plain map holds kNoStage here and
    // presses nothing.
    if (stage::isNumber(m_stageOnEntry)) touchStageBtn(m_stageOnEntry);
}

void LevelModeLayer::onExit() {
    player().setIsLevelModeLayer(false);
}

Button* LevelModeLayer::stageButton(int stageNumber) const {
    return find<Button>(QelFormat("m_levelPoint%dBtn", stageNumber));
}

void LevelModeLayer::refreshStageState() {
    // No earlier stage could open the first one, so finding it locked is logged as an error.
    if (player().getStageLevel(0) == stage::kLocked) log("[ERROR] (LevelModeLayer) stageList");
    for (int number = 1; number <= stage::kCount; ++number) refreshStageButton(number);
}

void LevelModeLayer::refreshStageButton(int stageNumber) {
    const int value = player().getStageLevel(stageNumber - 1);
    if (value < stage::kLocked || value > stage::kMaxStars) return;
    const bool cleared = value > stage::kOpen;
    // A locked stage answers presses too once the stage before it is cleared. With stage 5 at two
    // stars and stage 6 locked, button 6 is enabled, and a press on it reaches stageOpen().
    const bool reached = value != stage::kLocked || player().getStageLevel(stageNumber - 2) > stage::kOpen;

    Button* button = stageButton(stageNumber);
    MyButton::setOnPressEnable(button, reached);
    button->find("levelPointNum1LabA")->setVisible(reached);
    for (int star = 1; star <= stage::kMaxStars; ++star) {
        Image* picture = button->find<Image>(QelFormat("star%dImg", star));
        // Clearing shows every star picture, but only the earned ones change. At a value of 2,
        // stars 1 and 2 get the new picture and the rest keep the one from the layout.
        picture->setVisible(cleared);
        if (star <= value) picture->setPicture("UI_level_star2.png");
    }
    if (cleared) button->find<Image>("line1Img")->setPicture("UI_level_line2.png");
}

void LevelModeLayer::refreshStageStarNum() {
    setNumber("m_starNumLabA", player().getStageStarNum());
}

void LevelModeLayer::goBack() {
    // The event goes out only if the guide id really moved, so listeners are not told of a step
    // that was not passed.
    if (GuideNodeLayer::advanceFrom({guide::kStage2PickMode, kAfterStage3Stars, guide::kUpgradeRole2,
                                     guide::kTask2Claim, guide::kTask3Claim})) {
        Events::post(player_event::kGuide);
    }
    close();
}

void LevelModeLayer::touchStageBtn(int stageNumber) {
    if (!stage::isNumber(stageNumber)) return log("[ERROR] (LevelModeLayer) {stageBtnIndex}");
    // Set before the branch, since onTouchEventStageOpen() reads it back when the dialog's button
    // is pressed.
    m_selectedStage = stageNumber;
    const int value = player().getStageLevel(stageNumber - 1);
    if (value == stage::kLocked) {
        stageOpen(stageNumber);
    } else if (value >= stage::kOpen && value <= stage::kMaxStars) {
        stageEnter(stageNumber);
    } else {
        log("[ERROR] (LevelModeLayer) {stageLevel}");
    }
}

void LevelModeLayer::stageEnter(int stageNumber) {
    open(LevelEnterLayer::create(LevelEnterLayer::CreateType::kStage, stageNumber));
}

void LevelModeLayer::stageOpen(int stageNumber) {
    // m_dialog is weak, so lock() tells whether a dialog is still up. A further press then adds no
    // second one.
    if (!stage::isGate(stageNumber) || m_dialog.lock()) return;
    const RefPtr<Widget> dialog = Layout::load("TipNewLevelLayer.json");
    if (!dialog) return;
    m_dialog = runningScene()->add(dialog, kDialogZ);
    dialog->find<TextWidget>("m_starNumLabA")->setNumber(StageInfo::getInstance()->getOpenCondition(stageNumber));

    // Both buttons share one handler, which tells them apart by the tag set here. The dialog hangs
    // on the running scene and not on this layer, hence the whileOpen() around the handlers.
    for (const auto& [name, tag] : {std::pair{"m_ensureBtn", kUnlockTag}, std::pair{"m_cancelBtn", kCancelTag}}) {
        Widget* button = dialog->find(name);
        button->setTag(tag);
        onTap(button, whileOpen([this, button] { onTouchEventStageOpen(button); }));
    }
    GuideNodeLayer::showAt({guide::kStage6Unlock}, dialog->find("m_ensureBtn"));
}

void LevelModeLayer::onTouchEventStageOpen(Widget* button) {
    if (button->getTag() == kCancelTag) return closeDialog();
    // Having exactly the required number is enough. With 19 stars against a condition of 20, the
    // tip appears, the dialog stays up and no request is sent.
    if (player().getStageStarNum() < StageInfo::getInstance()->getOpenCondition(m_selectedStage)) {
        return MyUIHelper::TextTipsByStringInfo("stageOpen_fail");
    }
    if (GuideNodeLayer::advanceFrom({guide::kStage6Unlock})) {
        log("44444444444444444444444");
        setGuide();
    }
    requestUnlock(m_selectedStage);
}

void LevelModeLayer::requestUnlock(int stageNumber) {
    // The answer is handled in two parts. The player's data is updated in a lambda that captures
    // no `this`, so it does not depend on this screen; the part that touches the widgets is
    // wrapped in whileOpen().
    const auto showUnlocked = whileOpen([this] {
        refreshStageState();
        MyUIHelper::TextTipsByStringInfo("stageOpen_success");
        closeDialog();
    });
    Network::getInstance()->do_StageUnlock_Req(stageNumber, [stageNumber, showUnlocked](const AckInfo& ack) {
        if (!ack.succeeded()) return logRefusal("StageUnlock", ack);
        // Must precede showUnlocked(), which repaints the buttons from the stored levels.
        player().setStageLevel(stageNumber - 1, stage::kOpen);
        showUnlocked();
    });
}

// Drops the selection along with the dialog, so a caller that still needs the number must hold a
// copy, as requestUnlock() does. Calling it with no dialog up is harmless.
void LevelModeLayer::closeDialog() {
    m_selectedStage = kNoStage;
    if (const RefPtr<Node> dialog = m_dialog.lock()) dialog->removeFromParent();
    m_dialog.reset();
}

void LevelModeLayer::onTouchEventStageEnter(Widget* button) {
    if (button->getTag() == kCancelTag) return closeDialog();
    if (button->getTag() != kStartTag || !player().assetIsAfford(asset::kPower, 1)) return;
    const AckUIHandler onAck = whileOpen([this](const AckInfo& ack) {
        if (!ack.succeeded()) return logRefusal("GameStart", ack);
        runningScene()->removeChildByTag(kStartHintTag);
        GuideNodeLayer::advanceFrom({guide::kWelcome});
        // m_selectedStage is read only when this delay has run out, so it has to stay set until
        // then.
        runningScene()->after(kStartDelay, whileOpen([this] { startSelectedStage(); }));
    });
    Network::getInstance()->do_GameStart_Req(Network::kNoChapter, "", 0, onAck);
}

void LevelModeLayer::startSelectedStage() {
    setBattleData();
    battle().setGuideMod(false);
    battlesetup::enterStage(m_selectedStage);
}

void LevelModeLayer::setBattleData() {
    battlesetup::forStage();
}

void LevelModeLayer::setGuide() {
    static int lastLogged = 0;
    // Read once, because showing a checkpoint step may change the player's id. The loop below goes
    // on comparing with the id from before.
    const int guideId = player().getGuidID();
    log("========================================test guide : %d", guideId);
    if (std::exchange(lastLogged, guideId) == guideId) log("111111");

    GuideNodeLayer::showAt({guide::kStage2PickMode, guide::kTask3Claim}, find("m_backButtonBtn"));
    for (const StageStep& step : kStageSteps) {
        if (step.guideId != guideId) continue;
        GuideNodeLayer::show(stageButton(step.stageNumber));
        if (step.locksScrolling) lockScrolling();
    }
}

// Freezes the map and then polls until no overlay is up. passGuideStep() may free it sooner; the
// poll then merely sets the same direction again.
void LevelModeLayer::lockScrolling() {
    m_stageView->setDirection(ScrollDirection::kNone);
    // Skipping the tutorial takes its overlay away without a word to this screen.
    schedule("unlockScrolling", 0, [this](float) {
        if (!GuideNodeLayer::current()) m_stageView->setDirection(ScrollDirection::kVertical);
    });
}

void LevelModeLayer::passGuideStep(int stageNumber) {
    // A tutorial that was resumed after the unlock does not ask for it again.
    if (stageNumber == kFirstGate && player().getOldGuideID() == guide::kStage6PickUnlocked) {
        // The loop below then advances again from kStage6PickUnlocked, so this one tap carries the
        // tutorial past both steps of the gate.
        GuideNodeLayer::advance(guide::kStage6PickStage, guide::kStage6PickUnlocked);
    }
    for (const StageStep& step : kStageSteps) {
        if (step.stageNumber == stageNumber) GuideNodeLayer::advanceFrom({step.guideId});
    }
    // Done for a tap on any stage button, even one that passed no step.
    m_stageView->setDirection(ScrollDirection::kVertical);
}
