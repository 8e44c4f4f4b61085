/*
 * Opens battles and checks what the HUD shows: texts, bar percentages, positions and the
 * visibility of named parts. Values are written to the battle control or posted as events, a few
 * frames are stepped, and the parts are read back by name. Most figures follow the control at the
 * next refresh, whereas tips, boss counts, the attack button and the end of a prop timer depend on
 * a call, an event or a notice. Cards, stage and tables have to be in place before the battle
 * opens or the run starts.
 */
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "tests/Classes/view/battle/hud/HudFixture.h"
#include "tool/QelFormat.h"
#include "util/AttributeInfo.h"
#include "util/RoleInfo.h"
#include "view/battle/BattleEffects.h"
#include "view/battle/control/PvpEvents.h"
#include "view/battle/world/ObjectTags.h"

using namespace engine;

namespace {

class BattleUILayerTest : public HudFixture {
protected:
    // Call this before startRun(). A card that the run does not know of gets no attack button, as
    // the test about missing cards shows.
    static void carryRedCard(int id) {
        battle().setRedCardID(id);
        battle().setRedCardName(5001);
    }
    static void armRedCard() {
        // The number of uses is set before the event goes out, so that whoever hears the event
        // already finds a use to spend.
        battle().setRedCardTimes(1);
        Events::post(battleevent::kRedCardOn);
    }
    std::string shownParts() {
        std::string names;
        // The names come out in the order of this list, whatever the layout. Comparing the whole
        // string catches a part that should be hidden as well as one that is missing.
        for (const char* name :
             {"pauseBtn", "heightLab", "bonusBar", "surpassPanel", "nextHpGauge", "goalPanel", "GameTip"}) {
            if (isShown(name)) names += (names.empty() ? "" : " ") + std::string(name);
        }
        return names;
    }
    // Runs after each test of this fixture, so a part or resource reported as missing fails the
    // test even if its own checks pass.
    void TearDown() override { EXPECT_EQ(reportedMissing(), ""); }
};

TEST_F(BattleUILayerTest, TheEndlessClimbShowsItsFiguresAndTheNextFriend) {
    battle().setEnemyName("An old rival");
    // Leftovers of an earlier run: opening the battle has to drop both the height and the rival's
    // name, which would otherwise show as a friend.
    battle().setCurrentH(4321);
    openBattle();
    EXPECT_EQ(textOf("heightLab"), "85562109") << "until the first refresh";
    EXPECT_EQ(textOf("friendNameLab"), "");
    addFriendToPass("Tansy", 9000);
    step();
    EXPECT_EQ(textOf("heightLab"), "0");

    tap(kUpperHalf);
    battle().setResultScore(1234);
    battle().setCoinSliver(56);
    battle().setCurrentPricePer(40);
    step(2);
    EXPECT_EQ(shownParts(), "pauseBtn heightLab bonusBar surpassPanel nextHpGauge");
    EXPECT_EQ(textOf("scoreLab") + " " + textOf("goldLab"), "1234 56");
    EXPECT_EQ(textOf("friendNameLab") + " " + textOf("friendScoreLab"), "Tansy 9000");
    EXPECT_EQ(percentOf("bonusFill"), 40);

    // One point more than Tansy's 9000. She was the last friend to pass, so the whole panel goes.
    battle().setResultScore(9001);
    step(3);
    EXPECT_FALSE(isShown("surpassPanel"));
}

TEST_F(BattleUILayerTest, TheMetreSignStepsAsideForEachDigit) {
    openBattle();
    // The HUD goes on refreshing while the scene is paused, so the loop can set the metres without
    // the run moving on.
    scene().pause();
    // The second number is a percentage of the 640 pixels of width, and one more digit adds 2.5,
    // or 16 pixels. Thus 9 puts the sign at 118.4 and 10 at 134.4. The pairs sit on both sides of
    // a change of length.
    const std::pair<float, float> cases[] = {{9, 18.5f}, {10, 21}, {999, 23.5f}, {1000, 26}, {10000, 28.5f}};
    for (const auto& [metres, percent] : cases) {
        battle().setCurrentH(metres);
        step();
        EXPECT_FLOAT_EQ(part("metreSign").getPositionX(), 6.4f * percent) << metres;
    }
}

TEST_F(BattleUILayerTest, EachKindOfGoalHasItsCounter) {
    const struct {
        int type;
        const char* atFirst;
        const char* later;
        const char* target;
    } cases[] = {
        {stagegoal::kScore, "19500", "19500", "(not shown)"},
        {stagegoal::kRewardStars, "0", "2", "12"},
        {stagegoal::kPerfects, "0", "3", "5"},
        {stagegoal::kTime, "120", "119", "(not shown)"},
        {stagegoal::kMonsters, "0", "4", "7"},
        {stagegoal::kFinish, "0", "0", "1"},
        {9, "(not shown)", "(not shown)", "(not shown)"},
    };
    for (const auto& goal : cases) {
        SCOPED_TRACE(goal.type);
        // The limits of all the goals are present in each pass, so the type alone decides which
        // one is shown.
        setStage(QelFormat(R"("type": %d, "limitScore3": 19500, "limitReward": 12, "limitPerfect3": 5,
                              "limitTime1": 120, "limitMonster": 7)",
                           goal.type));
        openBattle();
        wait(0.5f);
        EXPECT_EQ(shownParts(), "pauseBtn goalPanel GameTip");
        EXPECT_EQ(textOf("goalCount"), goal.atFirst) << "a count of the run before must not show";

        tap(kUpperHalf);
        // With the tip gone the clock has run for one full second and a half, and reads 119.
        wait(1.5f);
        // All three counts are set each time, so a goal that read the wrong one would show it.
        // They also stay behind as old values for the next pass, which has to begin at 0 again.
        battle().setLimitRewardStar(2);
        battle().setLimitPerfect(3);
        battle().setLimitMonsters(4);
        step();
        EXPECT_FALSE(isShown("GameTip"));
        EXPECT_EQ(textOf("goalCount"), goal.later);
        EXPECT_EQ(textOf("goalTarget"), goal.target);
        shot(QelFormat("hud_goal%d", goal.type));

        Events::post(battleevent::kGoalReached);
        EXPECT_TRUE(isShown("goalCheck"));
        // Reaching the finish is itself the one thing to count, so that counter goes from 0 to 1.
        // The others keep their number and just get the check mark.
        EXPECT_EQ(textOf("goalCount"), goal.type == stagegoal::kFinish ? "1" : goal.later);
    }
}

TEST_F(BattleUILayerTest, TheGoalTipLeavesOutAnEmptyGoalAndGoesAtATap) {
    setStage();
    // The text of the second goal is left out on purpose. Its whole row has to disappear, hence
    // the check on the label's parent.
    writeResource("STAGE_INFO.json", R"({"1": {"conditionText1": "Reach the top"}})");
    openBattle();
    wait(0.5f);
    EXPECT_EQ(textOf("m_condition1Lab"), "Reach the top");
    EXPECT_FALSE(isShown("m_condition1Img"));
    EXPECT_FALSE(part("m_condition2Lab").getParent()->isVisible());
    press("GameTip/m_parentPal");
    EXPECT_FALSE(isShown("GameTip"));
    // The tap is used up by the tip and must not start the climb as well.
    EXPECT_EQ(battle().getGameMod(), gamemode::kWaiting);
}

TEST_F(BattleUILayerTest, ARaceHasARivalAndAClockButNoPause) {
    useShippedCourses();
    battle().setBattleMod(battlemode::kPvp);
    battle().setEnemyName("Bramble");
    battle().setEnemyIcon(role::kThird);
    openBattle();
    battle().setPvpTime(18);
    battle().setEnemyScore(777);
    Events::post(pvpevent::kPackage);
    // In a race even leaving the app does not pause, as the check on the scene below confirms.
    Events::post(battleevent::kEnterBackground);
    step(2);
    EXPECT_EQ(shownParts(), "heightLab surpassPanel goalPanel");
    // The clock shows what is left: 18 seconds gone of 60 give 42.
    EXPECT_EQ(textOf("friendNameLab") + " " + textOf("friendScoreLab") + " " + textOf("goalCount"), "Bramble 777 42");
    EXPECT_FALSE(scene().isPaused());
    shot("hud_race");
}

TEST_F(BattleUILayerTest, TheHpBarTrailsALossWarnsWhenLowAndRestsInAPause) {
    openBattle();
    battle().setHeroHP(80);
    step();
    EXPECT_FLOAT_EQ(percentOf("hpFill"), 80);
    // The fill drops at once, while the bar behind it loses 0.5 per frame and is at 99.5 after the
    // first.
    EXPECT_FLOAT_EQ(percentOf("injuredFill"), 99.5f);
    scene().pause();
    step(10);
    scene().resume();
    // The ten paused frames do not count: 99.5 - 38 * 0.5 = 80.5. Five more frames let the
    // trailing bar reach 80.
    step(38);
    EXPECT_FLOAT_EQ(percentOf("injuredFill"), 80.5f);
    step(5);
    battle().setHeroHP(90);
    step(2);
    // A gain is shown gradually too, by 0.5 per frame, so two frames lead from 80 to 81.
    EXPECT_FLOAT_EQ(percentOf("hpFill"), 81);

    // The warning begins below 10, and HP under zero still counts as low.
    for (const int hp : {10, 9, -5}) {
        battle().setHeroHP(hp);
        step();
        EXPECT_EQ(isShown("lowHpWarning"), hp < 10) << hp;
    }
}

TEST_F(BattleUILayerTest, TheHpBarIsAsTallAsTheHpOfTheStartEvenTheLargest) {
    const RoleInfo& roles = *RoleInfo::getInstance();
    const AttributeInfo& attributes = *AttributeInfo::getInstance();
    float largest = 0;
    for (const int hero : {role::kFirst, role::kSecond, role::kThird, role::kFourth}) {
        // Takes the best hero at its highest level. The fully raised attribute is added below,
        // which gives the most HP that the tables allow.
        largest = std::max(largest, roles.getExtra(hero, roles.getLevelMax(hero), "HP"));
    }
    largest += static_cast<float>(attributes.getDescribeNum("HP", attributes.getMaxLevel("HP")));

    for (const float hp : {180.f, 360.f, largest}) {
        battle().setHeroSettingHP(static_cast<int>(hp));
        startRun();
        // Half the HP is taken away to show that the height follows the HP of the start and not
        // the current one: 180 gives a scale of 0.5 either way.
        battle().setHeroHP(static_cast<int>(hp / 2));
        step(2);
        EXPECT_FLOAT_EQ(part("hpFill").getScaleY(), hp / 360) << hp;
    }
    // These checks use the bar as the last pass left it, so the largest HP has to stay last in the
    // loop.
    const Node& frame = part("hpBg");
    EXPECT_LT(frame.toWorld({0, frame.getContentSize().height}).y, windowSize().height) << "inside the lowest window";
    shot("hud_tallest_hp");
    press("pauseBtn");
    EXPECT_TRUE(isShown("m_continueBtn")) << "the pause button under the bar's top still takes a touch";
}

TEST_F(BattleUILayerTest, TheSparklesRideTheTopOfTheFillAsItIsDrawn) {
    // Works out the top edge from the bar as it is drawn: its foot plus height times scale times
    // percentage. The sparkles are compared with this and with fixed numbers, so a wrong bar
    // cannot hide a wrong position.
    const auto fillTop = [this] {
        const auto& fill = dynamic_cast<BarTimer&>(part("hpFill"));
        return fill.getPositionY() + fill.getContentSize().height * fill.getScaleY() * fill.getPercent() / 100;
    };
    constexpr int kHit = 45;
    for (const int hp : {180, 360}) {
        battle().setHeroSettingHP(hp);
        startRun();
        const float scale = static_cast<float>(hp) / 360;
        EXPECT_FLOAT_EQ(part("hpSparkles").getPositionY(), scale * 611 + 15) << hp;
        EXPECT_FLOAT_EQ(part("hpSparkles").getPositionY(), fillTop()) << hp;

        battle().setHeroHP(hp - kHit);
        step();
        const float share = static_cast<float>(hp - kHit) / static_cast<float>(hp);
        // With 180 HP the hit leaves three quarters on a bar of half height: 0.5 * 611 * 0.75 + 15
        // = 244.125. With 360 HP it is 611 * 0.875 + 15 = 549.625.
        EXPECT_FLOAT_EQ(part("hpSparkles").getPositionY(), scale * 611 * share + 15) << hp;
        EXPECT_FLOAT_EQ(part("hpSparkles").getPositionY(), fillTop()) << hp;
    }
}

TEST_F(BattleUILayerTest, PropTimersKeepTheirSlotsAndStayInsideTheirShade) {
    openBattle();
    battle().setPropMagnetSettingTime(2);
    battle().setPropShieldSettingTime(0);
    // 60 frames are half of the magnet's two seconds, so its shade moves by half of 41. The
    // shield's full time is 0, which must leave the shade at 22 and not divide by it.
    BattleScene::notify({.type = HeroNtf::kWorld, .shieldTime = 30, .magnetTime = 60});
    // The shade is a child of its timer and carries the same tag, hence the two lookups.
    const auto shadeY = [this](int prop) { return hud().getChildByTag(prop)->getChildByTag(prop)->getPositionY(); };
    EXPECT_FLOAT_EQ(shadeY(tag::kMagnet), 22 - 20.5f);
    EXPECT_FLOAT_EQ(shadeY(tag::kShield), 22);
    hud().propSetTime(tag::kMagnet, 6000);
    // 6000 frames are far more than two seconds, but the shade stops at its full 41.
    EXPECT_FLOAT_EQ(shadeY(tag::kMagnet), 22 - 41);

    const float firstSlot = part("shieldTimer").getPositionX();
    BattleScene::notify({.type = HeroNtf::kWorld, .shieldTime = HeroNtf::kEnded});
    EXPECT_FALSE(isShown("shieldTimer"));
    BattleScene::notify({.type = HeroNtf::kWorld, .reverseTime = 10});
    // The reverse prop takes the slot that the shield gave up. The magnet does not move up but
    // stays 42 further on.
    EXPECT_EQ(part("reverseTimer").getPositionX(), firstSlot);
    EXPECT_FLOAT_EQ(part("magnetTimer").getPositionX(), firstSlot + 42);
    // A timer that is already running is not started a second time.
    EXPECT_FALSE(hud().propStart(tag::kMagnet));
}

TEST_F(BattleUILayerTest, APropThatIsCutShortEndsItsTimerOnlyAmongTheMissiles) {
    startRun();
    battle().setPropShield(true);
    battle().setPropMagnet(true);
    step();
    ASSERT_TRUE(isShown("shieldTimer") && isShown("magnetTimer"));

    // The hit uses up the shield. The card that follows takes the magnet away, as a chance of -1
    // can never save it.
    battle().beAtteck(tag::kProjectile);
    battle().setYellowCardID(card::kYellowMagnetSprint);
    battle().insertCardVar(card::kYellow, card::kYellowMagnetSprint, 1, 3, -1);  // never lucky
    battle().setYellowCardAttack(true);
    step(2);
    EXPECT_FALSE(battle().getPropShield() || battle().getPropMagnet());
    EXPECT_TRUE(isShown("shieldTimer")) << "nothing tells the HUD";
    EXPECT_TRUE(isShown("magnetTimer"));

    battle().setPropShield(true);
    battle().setGameMod(gamemode::kMissile);
    step();
    battle().beAtteck(tag::kProjectile);
    // Among the missiles the HUD does find out, but late: the timer is still there after 0.4
    // seconds and gone after 0.6.
    wait(0.4f);
    EXPECT_TRUE(isShown("shieldTimer"));
    wait(0.2f);
    EXPECT_FALSE(isShown("shieldTimer"));
}

TEST_F(BattleUILayerTest, TheMedicineMarkerClimbsAndStartsAgain) {
    writeResource("HP_DISTANCE.json", R"({"0": 2, "1": 4, "2": 2})");
    openBattle();
    Events::post(battleevent::kHpPedal);
    EXPECT_EQ(battle().getCurrentHPPedal(), 0) << "there is nothing to count towards before the start";

    tap(kUpperHalf);
    step();
    // Counted in quarters of 247 pixels. The first distance is 4, so the marker climbs by one
    // quarter until it is full, and the next event sets it back to 0. The distance after that is
    // 2, so one event already means half the way, or 123.5 pixels.
    for (const float quarters : {2, 3, 4, 0, 2}) {
        Events::post(battleevent::kHpPedal);
        EXPECT_FLOAT_EQ(part("nextHpMarker").getPositionY(), quarters * 247 / 4);
    }
}

TEST_F(BattleUILayerTest, ATipStaysForItsTimeNotCountingPauses) {
    openBattle();
    // There is no text for id 1, so no tip may appear, not even an empty one.
    effects::showTip(1, 2);
    EXPECT_FALSE(isShown("alertTip"));
    effects::showTip(6002, 120);
    EXPECT_EQ(textOf("alertTip"), "5 s boost!");
    const Vec2 place = part("alertTip").getPosition();
    scene().pause();
    wait(3);
    scene().resume();
    // The tip has 120 frames, two seconds. The three paused seconds do not count, so after 1.9 it
    // has not moved yet, and by 3.2 it has had time to leave.
    wait(1.9f);
    EXPECT_EQ(part("alertTip").getPosition(), place);
    wait(1.3f);
    EXPECT_FALSE(isShown("alertTip"));
}

TEST_F(BattleUILayerTest, EachBossCountsDownToItsFrenzyBySeconds) {
    writeResource("JUMP_JUMP.json", R"({"JumpCoin": 1400, "BossCrazy": 5})");
    // The table is read by a new controller, so this has to come after the write and before the
    // battle opens.
    newController();
    openBattle();
    // A boss that leaves without a word takes its count along as well.
    for (const bool saysSo : {true, false}) {
        Events::post(battleevent::kBossStart);
        wait(2.5f);
        if (saysSo) {
            Events::post(battleevent::kBossStop);
            EXPECT_FALSE(isShown("bossPanel"));
            wait(1);
            // The panel is hidden by now, and the fixture's own textOf() would answer that it is
            // not shown. Reading the label directly proves that the count stands still at 3.
            EXPECT_EQ(play::textOf(part("bossCountLab")), "3") << "the count goes with its boss";
        }
        Events::post(battleevent::kBossStart);
        // The tenth of a second keeps the later looks, one second apart, away from the moment at
        // which the number changes. The last two both expect 0, since the count does not go below
        // it.
        wait(0.1f);
        for (const char* left : {"5", "4", "3", "2", "1", "0", "0"}) {
            EXPECT_EQ(textOf("bossCountLab"), left) << saysSo;
            wait(1);
        }
    }
}

TEST_F(BattleUILayerTest, NewsOfCardsThatTheRunLacksChangesNothing) {
    startRun();
    battle().setRedCardTimes(1);
    // Adding 0 makes plain int values of the constants, as a braced list in a loop needs one
    // element type. The 7 stands for an id that is no card of this run either.
    for (const int id : {card::kYellowSprint + 0, card::kBlueGold + 0, 7}) hud().cardSkillEffect(id, true);
    using namespace battleevent;
    for (const char* event : {kRedCardOn, kRefreshAttack, kYellowCardOff, kBlueCardOff, kFriendCardOff}) {
        Events::post(event);
    }
    hud().pointAtRedCard();
    // One use of a red card is set and its event posted, but without the card itself the button
    // stays away.
    EXPECT_FALSE(isShown("attackBtn"));
}

TEST_F(BattleUILayerTest, TheAttackButtonSpendsTheRedCard) {
    carryRedCard(card::kRedBeam);
    startRun();
    step();
    EXPECT_FALSE(isShown("attackBtn"));
    armRedCard();
    battle().changeGameMode(gamemode::kWall);
    EXPECT_FALSE(isShown("attackBtn"));
    // Coming back to the climb shows the button again without a new event, otherwise the press
    // below would find nothing.
    battle().changeGameMode(gamemode::kClimb);

    const int& tutorialSteps = countEvents(battleevent::kGuideSkillUsed);
    battle().setGuideMod(true);
    hud().pointAtRedCard();
    press("attackBtn");
    EXPECT_EQ(battle().getRedCardTimes(), 0);
    EXPECT_EQ(battle().getResultAttackTimes(), 1);
    // One press clears the button, its pointer and the tutorial flag together.
    EXPECT_FALSE(isShown("attackBtn") || isShown("attackPointer") || battle().getGuideMod());
    EXPECT_EQ(tutorialSteps, 1);
}

TEST_F(BattleUILayerTest, FireBallsGoOneAtATimeAndTheCardIsSpentAfterTheLast) {
    carryRedCard(card::kRedFireBall);
    startRun();
    step();
    armRedCard();
    battle().setFireCount(2);
    const auto fires = [this] {
        // The flag is cleared first, so a true result can only come from this very call.
        battle().setFireBallAttack(false);
        hud().menuCallBackAttact();
        return battle().getFireBallAttack();
    };
    EXPECT_TRUE(fires());
    EXPECT_FALSE(fires());
    // The second shot failed because it followed at once. After 0.6 seconds the button fires
    // again, and the card still has its use.
    wait(0.6f);
    EXPECT_TRUE(fires());
    EXPECT_EQ(battle().getRedCardTimes(), 1);

    battle().setFireCount(0);
    // With no balls left the call fires nothing and spends the card instead, which also takes the
    // button away.
    EXPECT_FALSE(fires());
    EXPECT_EQ(battle().getRedCardTimes(), 0);
    EXPECT_FALSE(isShown("attackBtn"));
}

TEST_F(BattleUILayerTest, AFrameWithEveryPartShownStaysWithinThirtyDrawCalls) {
    useShippedCourses();
    carryRedCard(card::kRedBeam);
    battle().setBlueCardID(card::kBlueGold);
    battle().setBlueCardName(5003);
    battle().insertCardVar(card::kBlue, card::kBlueGold, 1, 6, 50);
    addFriendToPass("Tansy", 1250000);
    startRun();
    battle().setResultScore(1234567);
    battle().setCurrentHeight(1234567);
    battle().setCoinSliver(2345);
    battle().setCurrentPricePer(60);
    battle().setPropMagnet(true);
    battle().setPropShield(true);
    battle().setPropDirectReverse(true);
    armRedCard();
    hud().cardSkillEffect(card::kBlueGold, true);
    effects::showTip(card::kBlueGold, 6);
    Events::post(battleevent::kBossStart);
    wait(1);
    battle().setHeroHP(60);
    // The trailing bar loses 0.5 per frame, so ten frames after the drop to 60 it is still visible
    // and adds to the drawing that is counted.
    step(10);

    shot("hud_full");
    EXPECT_EQ(textOf("cardBonusLab"), "50");
    // The number belongs to the frame just drawn, so everything that should count must be on
    // screen by the last step.
    EXPECT_LE(Renderer::current()->drawCalls(), 30);
}

}  // namespace
