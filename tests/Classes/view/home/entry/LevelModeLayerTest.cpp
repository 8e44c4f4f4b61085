/*
 * Drives the stage map by pressing its buttons and by calling its handlers directly, then reads
 * back locks, stars, tutorial steps and the battle that starts. The list given to setStages holds
 * the stars of each stage, with 0 for an open stage and -1 for a gate that is still closed. An
 * accepted StageUnlock turns the -1 into 0, but not before finishExchanges has let the reply
 * arrive, so the state is checked after that call.
 */
#include "view/home/entry/LevelModeLayer.h"

#include "tests/Classes/view/home/entry/EntryScreenTest.h"
#include "view/battle/BattleScene.h"

using namespace engine;
using testing::ElementsAre;

class LevelModeLayerTest : public EntryScreenTest {
protected:
    /// "locked", or a digit for each star shown: 2 lit, 1 unlit.
    std::string lookOf(int stageNumber) {
        // A stage counts as locked when its button takes no touch, and its stars are then not
        // looked at. An open stage without stars gives an empty string, since hidden stars add
        // nothing.
        Widget* button = shown(QelFormat("m_levelPoint%dBtn", stageNumber));
        if (!button->isTouchable()) return "locked";
        std::string look;
        for (const char* name : {"star1Img", "star2Img", "star3Img"}) {
            const Image* star = button->find<Image>(name);
            if (star->isVisible()) look += star->getPictureName() == "UI_level_star2.png" ? '2' : '1';
        }
        return look;
    }
};

TEST_F(LevelModeLayerTest, ShowsStarsAndTakesStagesBeyondAShortListForLocked) {
    // Stage 4 lies past the end of this list and must read as locked. The total in m_starNumLabA
    // is 3 + 1 + 0 = 4.
    setStages({3, 1, 0});
    LevelModeLayer* map = show(LevelModeLayer::create());
    EXPECT_TRUE(player().getIsLevelModeLayer());
    EXPECT_THAT((std::vector{lookOf(1), lookOf(2), lookOf(3), lookOf(4)}), ElementsAre("222", "211", "", "locked"));
    EXPECT_EQ(textOf("m_starNumLabA"), "4");

    map->touchStageBtn(30);
    map->touchStageBtn(31);
    EXPECT_FALSE(shown("m_enterBtn"));
    EXPECT_THAT(logged(), testing::HasSubstr("{stageBtnIndex}"));
    press("m_backButtonBtn");
    EXPECT_FALSE(player().getIsLevelModeLayer());
}

TEST_F(LevelModeLayerTest, AGateNeedsItsStarsAndOpensAlsoWhenTheReplyComesAfterACancel) {
    setStages({1, 1, 1, 1, 1, -1});
    // Stage 6 is a gate that costs five stars: with 4 the press sends no request, with 5 it does.
    player().setStageStarNum(4);
    peer.reply("StageUnlock");
    LevelModeLayer* map = show(LevelModeLayer::createEnterPal(6));
    press("m_ensureBtn");
    EXPECT_FALSE(HttpClient::anyPending());

    player().setStageStarNum(5);
    map->stageOpen(6);
    press("m_ensureBtn");
    ASSERT_TRUE(shown("m_cancelBtn"));
    // The cancel comes before the reply has been handled. It takes the dialog down, yet the unlock
    // still goes through and stage 6 changes from -1 to 0.
    map->onTouchEventStageEnter(shown("m_cancelBtn"));
    EXPECT_FALSE(shown("m_cancelBtn")) << "only one dialog was up";
    finishExchanges();
    EXPECT_THAT(stages(), ElementsAre(1, 1, 1, 1, 1, 0));
}

TEST_F(LevelModeLayerTest, TheTutorialLeadsThroughTheGate) {
    setStages({1, 1, 1, 1, 1, -1});
    peer.reply("StageUnlock");
    player().setGuidID(guide::kStage6PickStage);
    show(LevelModeLayer::create());
    // The map cannot be scrolled while the tutorial points at a stage button; it gets its vertical
    // direction back once the step has moved on to the fight.
    EXPECT_EQ(shown<ScrollView>("levelPointSvp")->getDirection(), ScrollDirection::kNone);
    press("m_levelPoint6Btn");
    wait(0.5f);
    EXPECT_EQ(guideTarget(), "m_ensureBtn");
    press("m_ensureBtn");
    finishExchanges();
    // The same button is pressed twice: the first press leads to the unlock dialog, the second
    // picks the stage that is now open.
    EXPECT_EQ(guideTarget(), "m_levelPoint6Btn");
    press("m_levelPoint6Btn");
    EXPECT_EQ(player().getGuidID(), guide::kStage6Fight);
    EXPECT_EQ(guideTarget(), "m_enterBtn");
    EXPECT_EQ(shown<ScrollView>("levelPointSvp")->getDirection(), ScrollDirection::kVertical);
}

TEST_F(LevelModeLayerTest, SkippingTheTutorialLetsTheMapScrollAgain) {
    setStages({0});
    player().setGuidID(guide::kStage1PickStage);
    show(LevelModeLayer::create());
    press("m_skipBtn");
    wait(0.5f);
    EXPECT_EQ(shown<ScrollView>("levelPointSvp")->getDirection(), ScrollDirection::kVertical);
}

TEST_F(LevelModeLayerTest, ATutorialResumedAfterTheUnlockGoesStraightToTheFight) {
    setStages({1, 1, 1, 1, 1, 0});
    player().setGuidID(guide::kStage6PickStage);
    // The old guide id records that the gate was already opened, so one press on the stage is
    // enough and no unlock dialog comes between.
    player().setOldGuideID(guide::kStage6PickUnlocked);
    show(LevelModeLayer::create());
    press("m_levelPoint6Btn");
    EXPECT_EQ(player().getGuidID(), guide::kStage6Fight);
}

TEST_F(LevelModeLayerTest, ItsOwnStartPathEntersTheSelectedStage) {
    setStages({3, 0});
    peer.reply("GameStart");
    LevelModeLayer* map = show(LevelModeLayer::createEnterPal(2));
    // The handler is called by hand here, so the floor carries the start tag to stand in for the
    // start button.
    floor->setTag(LevelModeLayer::kStartTag);
    map->onTouchEventStageEnter(floor);
    finishExchanges();
    ASSERT_TRUE(stepUntil([] { return BattleScene::running() != nullptr; }, 1));
    EXPECT_EQ(battle().getBattleMod(), battlemode::kStage);
    EXPECT_EQ(battle().getBattleLevel(), 2);
}
