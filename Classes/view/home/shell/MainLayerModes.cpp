// The main menu's mode choice, and its steps of the tutorial.

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonNode.h"
#include "model/Player.h"
#include "model/PlayerEvents.h"
#include "view/EffectNames.h"
#include "view/home/buddy/BuddySlots.h"
#include "view/home/common/HomeOrder.h"
#include "view/home/common/MySpineHelper.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/entry/HelpBattleLayer.h"
#include "view/home/entry/LevelModeLayer.h"
#include "view/home/guide/GuideNodeLayer.h"
#include "view/home/pvp/PVP_signupLayer.h"
#include "view/home/shell/MainLayer.h"

using namespace engine;
using namespace guide;

namespace {

// The values index kModes and m_modeSkeletons, so their order must match the rows of kModes: kRace
// is 2, and row 2 opens PVP_signupLayer.
enum Mode { kStages, kEndless, kRace };

struct ModeCard {
    const char* picture;
    const char* skeleton;
    // Called when the pick animation has ended, so a screen is not built until its mode is
    // entered.
    RefPtr<Node> (*createScreen)();
};

constexpr ModeCard kModes[] = {
    {"chooseMode1Spine", "selectstage1", []() -> RefPtr<Node> { return LevelModeLayer::create(); }},
    {"chooseMode2Spine", "selectstage2", []() -> RefPtr<Node> { return HelpBattleLayer::create(); }},
    {"chooseMode3Spine", "selectstage3", []() -> RefPtr<Node> { return PVP_signupLayer::create(); }},
};

// The end of an animation on this track enters the mode; an end on another track opens nothing.
constexpr int kPickTrack = 1;

constexpr float kLockScale = 0.88f;
constexpr float kReducedLockScale = 1.76f;
constexpr Vec2 kLockTipOffset{0, -95};
constexpr int kLockZ = 1;
constexpr int kLockTipZ = 10;

// The same list places the guide at the start button and lets a tap on that button advance, so a
// step added here gets both.
constexpr GuideNodeLayer::Ids kStartSteps = {kStage1Start, kStage2Start, kStage3Start, kStage4Start,
                                             kStage5Start, kStage6Start, kEndlessStart};
constexpr GuideNodeLayer::Ids kPickStagesSteps = {kStage1PickMode, kStage2PickMode, kStage3PickMode,
                                                  kStage4PickMode, kStage5PickMode, kStage6PickMode};

/// A stored step that lies inside another screen, and the menu's step from which the player walks back to it.
constexpr std::pair<int, int> kResumePoints[] = {
    {kStage3Fight, kStage3Start}, {kEquipBuddy, kOpenBuddies}, {kStage6PickUnlocked, kStage6Start}};

// Open once the stage before kBeforeEndless stands at exactly kMaxStars; a lower result keeps the
// mode locked.
bool isEndlessOpen() {
    return player().getStageLevel(stage::kBeforeEndless - 1) == stage::kMaxStars;
}

}  // namespace

void MainLayer::initData() {
    if (!isEndlessOpen()) lockEndlessMode();
}

void MainLayer::wireModeChoice() {
    onTap("m_endlessModeBtn", [this] { openModeChoice(); });
    onTap("chooseModePal", TapSound::kNone, [this] { setShown("chooseModePal", false); });
    for (int mode = 0; mode < kModeCount; ++mode) {
        onTap(kModes[mode].picture, TapSound::kNone, [this, mode] { onTouchEventChooseModeImg(mode); });
    }
}

void MainLayer::lockEndlessMode() {
    Widget* card = find(kModes[kEndless].picture);
    const RefPtr<Image> lock = card->add(Image::create("mainUi/cut/battleLock.png"), kLockZ);
    lock->setPosition(card->getContentSize().centre());
    lock->setScale(MyUIHelper::isReductionVer() ? kReducedLockScale : kLockScale);
    const RefPtr<Image> tip = card->add(Image::create("mainUi/cut/battleLock_tip.png"), kLockTipZ);
    tip->setName("endlessLockTip");
    tip->setPosition(card->getContentSize().centre() + kLockTipOffset);
    // The captured references keep both images alive until the unlock event takes them off the
    // card, so the lock goes without the menu being rebuilt.
    listen(player_event::kUnlockNormalMode, [lock, tip] {
        lock->removeFromParent();
        tip->removeFromParent();
    });
}

void MainLayer::openModeChoice() {
    // The tap finishes the start step first, so that setGuide can then place the guide for the
    // step that follows, such as the one at the stages card.
    GuideNodeLayer::advanceFrom(kStartSteps);
    setGuide();
    loadSpineChooseMode();
    setShown("chooseModePal", true);
}

// Swaps in new skeletons at every opening, so a card starts from its waiting animation and not
// from a pick that was finished or cut short.
void MainLayer::loadSpineChooseMode() {
    for (int mode = 0; mode < kModeCount; ++mode) {
        Widget* card = find(kModes[mode].picture);
        card->removeChild(m_modeSkeletons[mode]);
        m_modeSkeletons[mode] = MySpineHelper::addCentred(card, kModes[mode].skeleton, effects::kWait, true);
        m_modeSkeletons[mode]->setEndListener([this, mode](int track) {
            if (track == kPickTrack) enterMode(mode);
        });
        card->setMotion(Motion::kPop);
    }
    // A pick that was still playing has gone with its skeleton.
    m_modeChoiceArmed = true;
}

void MainLayer::onTouchEventChooseModeImg(int mode) {
    if (!m_modeChoiceArmed) return;
    if (mode == kStages) GuideNodeLayer::advanceFrom(kPickStagesSteps);
    if (mode == kEndless) {
        // The tutorial step advances even while the mode is locked. The return then comes before
        // the animation and the disarming, so the cards still take taps.
        GuideNodeLayer::advanceFrom({kEndlessPickMode});
        if (!isEndlessOpen()) return;
    }
    // Not looped, so that it ends and the listener set in loadSpineChooseMode can call enterMode.
    // That method must have run before a card is tapped, or there is no skeleton here.
    m_modeSkeletons[mode]->setAnimation(kPickTrack, effects::kIn, false);
    m_modeChoiceArmed = false;
}

void MainLayer::enterMode(int mode) {
    play(TapSound::kClick);
    open(kModes[mode].createScreen());
    setShown("chooseModePal", false);
    m_modeChoiceArmed = true;
}

void MainLayer::resumeTutorial() {
    Player& player = *Player::getInstance();
    if (player.getGuidID() == kTutorialBattle) player.setGuidID(kWelcome);
    // The way back to the first buddy passes no checkpoint, and its picker has no button for one that is equipped.
    if (player.getGuidID() == kEquipBuddy && buddy_slot::markOf(buddy::kRed) != 0) player.setGuidID(kStage5Start);
    for (const auto& [stored, rewound] : kResumePoints) {
        // The old id marks a step that was already rewound. With kStage3Fight stored, the first
        // pass sets the old id to kStage3Fight and the current one to kStage3Start; once the
        // player is back at kStage3Fight the two ids match, and the step is left alone.
        if (player.getGuidID() != stored || player.getOldGuideID() == stored) continue;
        player.setOldGuideID(stored);
        player.setGuidID(rewound);
    }
}

void MainLayer::showWelcome() {
    const RefPtr<Widget> panel = Layout::load("MianTipLayer.json");
    if (!panel) return;
    addChild(panel, home_z::kDialog);
    // The handler holds a bare pointer, because a counted one would let the panel keep itself
    // alive through its own button.
    panel->find("m_okBtn")->setOnTap([this, panel = panel.get()] {
        if (GuideNodeLayer::advanceFrom({kWelcome})) setGuide();
        panel->removeFromParent();
    });
}

void MainLayer::setGuide() {
    log("===================GuidID 1");
    log("Guide ID : %d", player().getGuidID());
    log("===================GuidID 2");
    // This button exists only while the welcome panel is up, so its lookup may give null and is
    // checked.
    if (Node* okButton = findByName("m_okBtn")) GuideNodeLayer::showAt({kWelcome}, okButton);
    GuideNodeLayer::showAt(kStartSteps, find("m_endlessModeBtn"));
    GuideNodeLayer::showAt(kPickStagesSteps, find(kModes[kStages].picture));
    GuideNodeLayer::showAt({kOpenRoles}, find("m_changeRoleBtn"));
    GuideNodeLayer::showAt({kTask1Open, kTask2Open, kTask3Open}, find("m_taskBtn"));
    GuideNodeLayer::showAt({kOpenBuddies}, find("m_buddyYellowHeadImg"));
    GuideNodeLayer::showAt({kEndlessPickMode}, find(kModes[kEndless].picture));
}
