/*
 * Plays through the dialogs that interrupt a battle: the pause with its countdown and switches,
 * giving up, and the offer to revive. The fixture's helpers bring a run to one of these dialogs,
 * and the tests then press buttons by name and read labels, flags and the jump state. Giving up is
 * checked by the scene the director holds as next, so that press must not be followed by a step.
 */
#include "engine/audio/Audio.h"
#include "tests/Classes/view/battle/hud/HudFixture.h"
#include "view/battle/hud/ReviveLayer.h"
#include "view/home/shell/HomeScene.h"

using namespace engine;

namespace {

class RunDialogsTest : public HudFixture {
protected:
    void openPause() {
        press("pauseBtn");
        wait(0.5f);
    }
    /// Has the run end without a revive in hand, and waits for the offer.
    void die() {
        // With the flag cleared first, the end of the run leads to the offer and not to a revive
        // already under way. A second death during the revival flight depends on this too.
        battle().setResourrectionRunning(false);
        battle().resourrection();
        wait(1);
    }
    /// Where the run is about to leave for; that scene itself is not entered.
    static std::optional<HomeType> destination() {
        // The cast gives null both when no scene is waiting and when the next one is of another
        // type, so either case reads as no destination.
        const auto* home = dynamic_cast<HomeScene*>(director().getNextScene());
        return home ? std::optional(home->getHomeType()) : std::nullopt;
    }
    // Sends the touch straight to the director, so that no frame runs and the next scene is still
    // waiting when it is read. The part must be shown, since the result of the search is
    // dereferenced.
    static void pressWithoutAStep(const std::string& path) {
        const Vec2 place = play::centreOf(*play::findShown(path));
        director().touchBegan(place);
        director().touchEnded(place);
    }
};

TEST_F(RunDialogsTest, APauseHoldsTheRunUntilTheCountdownHasEnded) {
    startRun();
    wait(0.3f);
    openPause();
    const Vec2 held = hero().getPosition();
    // Going to the background during a pause must not stack a second dialog over the first.
    Events::post(battleevent::kEnterBackground);
    press("m_continueBtn");
    wait(1);
    press("pauseBtn");
    EXPECT_FALSE(isShown("m_continueBtn")) << "one dialog only, and none during the countdown";
    EXPECT_TRUE(isShown("countdown"));
    shot("hud_countdown");
    // With the second waited before, this makes 2.2 seconds in which the hero may not move; 0.3
    // more and the countdown must be over.
    wait(1.2f);
    EXPECT_EQ(hero().getPosition(), held);
    wait(0.3f);
    EXPECT_NE(hero().getPosition(), held);
    EXPECT_FALSE(isShown("countdown") || battle().getPause());
}

TEST_F(RunDialogsTest, ThePauseDialogChangesSoundAndSteering) {
    player().setBgVolum(true);
    player().setPlaymode(play_mode::kFinger);
    startRun();
    openPause();
    EXPECT_TRUE(isShown("m_fingerModeMarkImg") && isShown("m_forbid1Img") && !isShown("m_forbidImg"));

    press("m_musicBgBtn");
    press("m_soundBgBtn");
    // Each press flips its own switch: music goes from on to off, while effects end up on. The two
    // marks change places with them.
    EXPECT_TRUE(isShown("m_forbidImg") && !isShown("m_forbid1Img"));
    EXPECT_EQ(Audio::musicVolume(), 0);
    EXPECT_EQ(Audio::effectsVolume(), 1);

    // The counter goes on rising after this call, so it is held by reference; a copy would stay at
    // its first value.
    const int& changes = countEvents(battleevent::kResetMode);
    press("m_gravityModeBtn");
    press("m_gravityModeBtn");
    // The second press picks the steering already in use and posts no further change.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(battle().getGravityControl() && isShown("m_gravityModeMarkImg") && !isShown("m_fingerModeMarkImg"));
    shot("hud_pause");
}

struct GivingUp {
    bool stage;
    bool guideMod;
    bool replayOfTheTutorial;
    HomeType destination;
};
class GiveUpTest : public RunDialogsTest, public testing::WithParamInterface<GivingUp> {};

TEST_P(GiveUpTest, LeadsToTheRightScreen) {
    // The stage is set before the battle opens, the tutorial flags only afterwards, and both
    // before the dialog is used.
    if (GetParam().stage) setStage();
    openBattle();
    battle().setGuideMod(GetParam().guideMod);
    battle().setIsGuideRunning(GetParam().replayOfTheTutorial);
    openPause();
    pressWithoutAStep("m_giveUpBtn");
    EXPECT_EQ(destination(), GetParam().destination);
    EXPECT_FALSE(battle().getIsGuideRunning());
}

// A plain run ends on the endless result, a stage or a first tutorial on the lost screen, and only
// a replayed tutorial goes to the plain home screen.
INSTANTIATE_TEST_SUITE_P(Runs, GiveUpTest,
                         testing::Values(GivingUp{false, false, false, HomeType::kEndlessOver},
                                         GivingUp{true, false, false, HomeType::kStageLost},
                                         GivingUp{false, true, false, HomeType::kStageLost},
                                         GivingUp{false, true, true, HomeType::kPlain}));

TEST_F(RunDialogsTest, RevivesCostMoreEachTimeAndAllMustBeCovered) {
    // Three revives cost 20 + 40 + 80 = 140, so 139 is one short. After the first two, 79 are left
    // and the third at 80 is refused until the purse is refilled.
    player().setDiamond(139);
    addFriendToPass("Tansy", 90000);
    startRun();
    step(2);
    die();
    EXPECT_EQ(textOf("m_scoreNumLab"), std::to_string(90000 - battle().getResultScore()));
    // Without a friend left to pass, the gap to the next score has to read 0 in the last offer.
    battle().getFriendPassList().clear();
    for (const char* offer : {"20 3", "40 2"}) {
        EXPECT_EQ(textOf("m_costNumLabA") + " " + textOf("m_reviveTimeLab"), offer);
        press("m_reviveBtn");
        EXPECT_FALSE(scene().isPaused() || isShown("m_reviveBtn"));
        EXPECT_TRUE(fsm::jump().isIn<JumpFlyResourrectionState>());
        die();
    }
    EXPECT_EQ(textOf("m_costNumLabA") + " " + textOf("m_reviveTimeLab") + " " + textOf("m_scoreNumLab"), "80 1 0");
    press("m_reviveBtn");
    EXPECT_EQ(battle().getResourrectionBuy(), 2);
    player().setDiamond(140);
    press("m_reviveBtn");
    EXPECT_EQ(battle().getResourrectionBuy(), 3);
}

TEST_F(RunDialogsTest, NoPauseCanSetTheRunGoingUnderTheReviveOffer) {
    startRun();
    battle().resourrection();
    // The press comes before the offer has had its usual second to appear, when a pause could
    // still slip in underneath.
    press("pauseBtn");
    EXPECT_FALSE(isShown("m_continueBtn"));
}

TEST_F(RunDialogsTest, ThePlainOfferOnlyCountsThePurchase) {
    openBattle();
    // The price doubles with each revive bought: 20 at none, 40 at one, 80 at two. One bought
    // therefore has to show 40, with two left.
    battle().setResourrectionBuy(1);
    scene().addChild(ReviveLayer::create(), battlez::kPauseDialog);
    wait(0.5f);
    shot("hud_plain_offer");
    EXPECT_EQ(textOf("m_costNumLabA") + " " + textOf("m_reviveNumLab"), "40 2");
    press("m_reviveBtn");
    EXPECT_EQ(battle().getResourrectionBuy(), 2);
    // This dialog revives nobody: the jump state stays at the start, and the dialog remains open
    // until it is cancelled.
    EXPECT_TRUE(fsm::jump().isIn<JumpStartState>());
    press("m_cancelBtn");
    EXPECT_FALSE(isShown("m_reviveBtn"));
    EXPECT_EQ(reportedMissing(), "");
}

}  // namespace
