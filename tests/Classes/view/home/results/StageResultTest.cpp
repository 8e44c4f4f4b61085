/*
 * Covers the result screens of a won and a lost stage. A win sends a GameEnd report, and its reply
 * makes the screen store better stars, open the next stage and show a reward where one is due;
 * both screens also move the tutorial on. Use win for a finished exchange on a clean scene, and
 * enterWon where a test has to act before the reply. The stage list and the battle counters carry
 * over from one win to the next.
 */
#include "engine/skeleton/SkeletonNode.h"
#include "tests/Classes/view/home/entry/EntryScreenTest.h"
#include "view/home/results/LevelFail2Layer.h"
#include "view/home/results/LevelSuccess2Layer.h"

using namespace engine;

class StageResultTest : public EntryScreenTest {
protected:
    static constexpr int kResultZ = 21;

    // Accepted by default; a test that needs a refusal replaces this reply.
    StageResultTest() { peer.reply("GameEnd"); }

    /// The screen's report is still under way.
    LevelSuccess2Layer* enterWon(int stageNumber, int stars) {
        // The stage and its stars must be set before the screen is created, since it reports them.
        battle().setBattleLevel(stageNumber);
        battle().setLevelStar(stars);
        return scene().add(LevelSuccess2Layer::create(), kResultZ);
    }
    void win(int stageNumber, int stars) {
        enter(Scene::create());
        enterWon(stageNumber, stars);
        finishExchanges();
        wait(0.5f);
    }
};

TEST_F(StageResultTest, AWinRecordsBetterStarsAndOpensTheNextStageUnlessItIsAGate) {
    // Fewer or equal stars change nothing. In the first row stage 2 goes from 1 to 2 and stage 3
    // opens, for a total of 3 + 2 + 0 = 5. After stage 5 the gate at 6 stays at -1, which is left
    // out of the total of 7. The reward comes when three stars are reached for the first time.
    // With a single stage in the list, no entry is added.
    const struct {
        int stageNumber, stars;
        std::vector<int> before, after;
        int total;
        bool reward;
    } cases[] = {
        {2, 2, {3, 1, -1}, {3, 2, 0}, 5, false},
        {1, 1, {3, 0}, {3, 0}, 3, false},
        {1, 3, {3, 0}, {3, 0}, 3, false},
        {1, 3, {1, 2}, {3, 2}, 5, true},
        {5, 3, {1, 1, 1, 1, 0, -1}, {1, 1, 1, 1, 3, -1}, 7, true},
        {1, 2, {0}, {2}, 2, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.before));
        setStages(each.before);
        win(each.stageNumber, each.stars);
        EXPECT_EQ(stages(), each.after);
        EXPECT_EQ(player().getStageStarNum(), each.total);
        EXPECT_EQ(shown("goldNumLabA") != nullptr, each.reward);
    }
}

TEST_F(StageResultTest, TheReportCarriesEveryCounterOfTheRun) {
    // Each of these counters has its own number, so two fields swapped in the report would show.
    battle().setResultGold(11);
    battle().setResultTotal(12);
    battle().setResultHeight(13);
    battle().setResultAttackTimes(14);
    battle().setResultRewardTimes(15);
    battle().setResultPassTimes(16);
    battle().setResultSpriteTimes(17);
    battle().setResultSpringTimes(18);
    battle().setResultBossTimes(19);
    battle().setResultJumpAgainTimes(20);
    battle().setResultGemTimes(21);
    battle().setResourrectionBuy(1);
    battle().setSpropDieSprite(0);
    battle().setDeadPedalIndex("102");
    player().setToken("t");
    // This win sends nothing, so the single request counted below belongs to stage 7.
    win(31, 2);
    win(7, 2);
    ASSERT_EQ(peer.asked().size(), 1u) << "there is no stage 31 to report";
    EXPECT_EQ(peer.asked().back().body, encode("GameEnd_Req", R"(token: "t" guide: 91 stagenow: 7 star: 2 chapter: -1
        getcoin: 11 score: 12 high: 13 attack: 14 reward: 15 surpass: 16 sprint: 17 spring: 18 boss: 19 jumpagain: 20
        flycoin: 21 revive: 1 deathitem: 0 footstep: "102" prescore: "" preheight: "")"));
}

namespace {

/// The animations that the skeletons under `node` play on that track, in tree order.
std::vector<std::string> animationsUnder(Node& node, int track) {
    // A node's own animation comes before those of its children, which fixes the order that the
    // callers compare.
    std::vector<std::string> animations;
    if (const auto* skeleton = dynamic_cast<const SkeletonNode*>(&node))
        animations.emplace_back(skeleton->getCurrentAnimation(track));
    for (const auto& child : node.getChildren()) {
        for (std::string& each : animationsUnder(*child, track)) animations.push_back(std::move(each));
    }
    return animations;
}

}  // namespace

TEST_F(StageResultTest, BothScreensShowTheirOutcomeAndNoFigureOfTheRole) {
    for (const int roleId : {role::kFirst, role::kSecond, role::kThird}) {
        SCOPED_TRACE(roleId);
        player().setRoleId(roleId);
        for (const int stars : {1, 3}) {
            win(1, stars);
            EXPECT_THAT(animationsUnder(*shown("m_bgSpine"), 0), testing::ElementsAre("EffectWait"));
            EXPECT_THAT(animationsUnder(*shown("m_starSpine"), 1),
                        testing::ElementsAre(QelFormat("EffectIn%d", stars)));
            // Searches the whole scene, so a figure of the role anywhere on it would make a third
            // entry.
            EXPECT_EQ(animationsUnder(scene(), 0).size(), 2u) << "the backdrop and the stars, and no other figure";
        }
        // A new scene, so that the skeletons of the win are not counted with those of the loss.
        enter(Scene::create());
        show(LevelFail2Layer::create());
        EXPECT_THAT(animationsUnder(scene(), 0), testing::ElementsAre("EffectIn4"));
    }
    EXPECT_EQ(reportedMissing(), "");
}

TEST_F(StageResultTest, ARefusedReportRecordsNothingAndALateOneOnlyTheStars) {
    setStages({0, -1});
    // The screen is closed while its report is under way. The reply still stores three stars and
    // opens stage 2, but the reward panel that a first three stars would bring does not appear.
    enterWon(1, 3)->close();
    finishExchanges();
    EXPECT_THAT(stages(), testing::ElementsAre(3, 0));
    EXPECT_FALSE(shown("goldNumLabA"));

    // A refused report leaves the list alone, although stage 2 was won with three stars.
    peer.reply("GameEnd", "msgtype: 1");
    win(2, 3);
    EXPECT_THAT(stages(), testing::ElementsAre(3, 0));
}

TEST_F(StageResultTest, ATapSkipsTheCountUp) {
    battle().setResultTotal(18000);
    battle().setAddScore(0.125f);
    win(1, 1);
    EXPECT_EQ(textOf("m_scorePlusNumLab"), "+12.5%");
    // Half a second after the screen came up, the count has not yet reached half of 18000.
    EXPECT_LT(std::stoi(textOf("m_scoreLabA")), 9000);
    tap(shown("m_scoreLabA"));
    EXPECT_EQ(textOf("m_scoreLabA"), "18000");
}

TEST_F(StageResultTest, TheTutorialReachesTheMenuWithOrWithoutARewardPanel) {
    // Stars held before, then stars won. Of these pairs just {0, 3} brings the reward panel, which
    // has to be confirmed before the tutorial points at Continue.
    for (const auto& [starsBefore, stars] : {std::pair{0, 1}, {0, 3}, {3, 3}}) {
        setStages({3, starsBefore});
        player().setGuidID(guide::kStage2Stars);
        win(2, stars);
        if (stars == 3 && starsBefore < 3) {
            EXPECT_EQ(guideTarget(), "m_ensureBtn");
            press("m_ensureBtn");
        }
        EXPECT_EQ(guideTarget(), "m_continueBtn");
        press("m_continueBtn");
        EXPECT_EQ(player().getGuidID(), guide::kStage3Start);
        // Continue must not lead back to the stage map.
        EXPECT_FALSE(shown("levelPointSvp"));
    }
}

TEST_F(StageResultTest, TheTutorialAnnouncesTheEndlessClimbAfterStageSix) {
    // Stage 6 is open and stage 7 still closed, so this is the first win of stage 6.
    setStages({1, 1, 1, 1, 1, 0, -1});
    player().setGuidID(guide::kStage6Fight);
    win(6, 3);
    for (const int expected : {guide::kModeUnlockedTip, guide::kStage6Continue, guide::kEndlessStart}) {
        // Stops here if no overlay is up, since the next line uses it. Each tap on its target
        // moves the tutorial on by one step.
        ASSERT_TRUE(GuideNodeLayer::current());
        tap(GuideNodeLayer::current()->getTarget());
        wait(0.5f);
        EXPECT_EQ(player().getGuidID(), expected);
    }
}

TEST_F(StageResultTest, ALossTakesTheTutorialBackToTheFightBelowTheShop) {
    constexpr int kShopZ = 14;
    setStages({1, 1, 1, 1, 1, 0});
    // The stage lost, the step at the time of the loss and the step to go back to: 16 returns to
    // 15, while 80 already is the fight and stays.
    for (const auto& [stageNumber, lostAt, fight] : {std::tuple{2, 16, 15}, {6, 80, 80}}) {
        enter(Scene::create());
        battle().setBattleLevel(stageNumber);
        player().setGuidID(lostAt);
        show(LevelFail2Layer::create(), kResultZ);
        EXPECT_EQ(guideTarget(), "m_shareBtn");
        press("m_shareBtn");
        EXPECT_EQ(player().getGuidID(), fight);
        ASSERT_EQ(guideTarget(), "m_enterBtn");

        // Climbs from the button to the panel that is a direct child of the scene, because that is
        // the level at which local z can be compared with the shop's.
        Node* panel = shown("m_enterBtn");
        while (panel->getParent() != &scene()) panel = panel->getParent();
        // The panel must lie under the shop at 14, although the result screen that opened it stood
        // at 21.
        EXPECT_LT(panel->getLocalZ(), kShopZ);
    }
}
