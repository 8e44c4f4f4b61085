/*
 * Fires the coloured cards and follows their state machines until each is back in its normal
 * state. A card needs its id, its stored values and its attack flag, which the next step turns
 * into a state; durations are then counted in frames, 60 to the second. Red cards are judged by
 * frames, posted events and kills, yellow ones by flight and height, blue ones by the flag and
 * effect they hold. A lent card sits in the green slot, takes the place of the player's own card
 * for a while and has to give it back.
 */
#include "tests/Classes/view/battle/BattleFixture.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/states/BlueCardStates.h"
#include "view/battle/states/RedCardStates.h"
#include "view/battle/states/YellowCardStates.h"
#include "view/battle/world/ObjectTags.h"

using namespace engine;

namespace {

class CardTest : public BattleFixture {
protected:
    // The high hit points are set before a run starts, so that stray hits during long cards do not
    // end it. A test that needs a death lowers them itself.
    CardTest() { battle().setHeroSettingHP(10000); }

    // Each fires the card and takes the step in which its state is entered.
    void fireRed(int id) {
        battle().setRedCardID(id);
        battle().setRedCardAttack(true);
        step();
    }
    // The values go in under the same colour and id before the flag is raised. A card fired
    // without them ends at once, as a later test shows.
    void fireYellow(int id, float seconds, float percent = 0) {
        battle().setYellowCardID(id);
        battle().insertCardVar(card::kYellow, static_cast<float>(id), 1, seconds, percent);
        battle().setYellowCardAttack(true);
        step();
    }
    void fireBlue(int id, float seconds, float percent = 0) {
        battle().setBlueCardID(id);
        battle().insertCardVar(card::kBlue, static_cast<float>(id), 1, seconds, percent);
        battle().setBlueCardAttack(true);
        step();
    }
    // Fires nothing: the loan lies in the green slot until friendCardAttack is called.
    void lendCard(int id, float seconds) {
        battle().setGreenCardID(id);
        battle().insertCardVar(card::kGreen, static_cast<float>(id), 3, seconds, 0);
    }

    template <typename Normal>
    int framesUntil(const BattleStateMachine& machine) {
        // The step in which the card was fired is not included, so a card already finished gives
        // 0. The limit of 2000 lies above the longest expected run of 602 frames, and a state that
        // never ends fails the comparison instead of hanging the test.
        int frames = 0;
        for (; !machine.isIn<Normal>() && frames < 2000; ++frames) step();
        return frames;
    }
};

TEST_F(CardTest, RedCardsLastTheirFramesAndPostTheirEvents) {
    struct Case {
        int id;
        int frames;
        const char* event;
        int posts;
    };
    startRun();
    // The first card is over within the step that fires it, so it has 0 frames and no event. The
    // sun posts in all but one of its 182 frames, and the unnamed id 5099 must behave just like
    // it.
    for (const Case& attack : {Case{card::kRedScanToo, 0, battleevent::kSun, 0},
                               {card::kRedSwordToo, 3, battleevent::kSword, 1},
                               {card::kRedBigGun, 3, battleevent::kBigGun, 1},
                               {card::kRedSun, 182, battleevent::kSun, 181},
                               {5099, 182, battleevent::kSun, 181},
                               {card::kRedFireBall, 602, battleevent::kRedCardOff, 1}}) {
        // Counting is begun anew before each card, so both sun cases can expect 181 and not a
        // running total.
        const int& posts = countEvents(attack.event);
        fireRed(attack.id);
        EXPECT_EQ(framesUntil<RedCardNormalState>(fsm::redCard()), attack.frames) << attack.id;
        EXPECT_EQ(posts, attack.posts) << attack.id;
    }
    EXPECT_FALSE(hero().isEffectShown(heroeffect::kSun));
    EXPECT_FALSE(hero().isEffectShown(heroeffect::kFinFunnel));
    EXPECT_FALSE(isArtMissing()) << reportedMissing();
}

TEST_F(CardTest, TheBeamsTheSweepAndAFireBallEachKillAMonster) {
    addToFloor({"MonsterPiranhaSmall", 100, 700});
    for (const int id :
         {card::kRedFastBeam, card::kRedBeam, card::kRedSlowBeam, card::kRedKillAll, card::kRedFireBall}) {
        startRun();
        parkHero();
        fireRed(id);
        // The fire ball card needs this second trigger to launch a ball. It is set for the other
        // ids as well, which keeps the loop the same for all five.
        battle().setFireBallAttack(true);
        EXPECT_TRUE(stepUntil([&] { return !findObject(tag::kPiranhaSmall); }, 2)) << id;
        // Left alone, the fire ball state lasts 602 frames; with no balls left it has to end in
        // under 120.
        battle().setFireCount(0);
        EXPECT_LT(framesUntil<RedCardNormalState>(fsm::redCard()), 120) << id;
    }
}

TEST_F(CardTest, FiringTheFireBallsAgainRefillsThemAndKeepsTheButton) {
    startRun();
    const int& buttonHidden = countEvents(battleevent::kRedCardOff);
    fireRed(card::kRedFireBall);
    // One ball left makes the refill visible: the second firing must bring the count to 3, not
    // leave it at 1 or add to it.
    battle().setFireCount(1);
    fireRed(card::kRedFireBall);
    step();
    EXPECT_EQ(battle().getFireCount(), 3);
    // Firing again leaves and enters the same state, and the event that hides the button must not
    // be posted on the way.
    EXPECT_EQ(buttonHidden, 0);
}

TEST_F(CardTest, YellowCardsFlyForTheirWholeSeconds) {
    startRun();
    const int& iconHidden = countEvents(battleevent::kYellowCardOff);
    for (const auto& [id, frames] :
         {std::pair{5102, 120}, {5103, 120}, {5105, 120}, {5106, 120}, {5107, 120}, {5104, 121}}) {
        const float height = battle().getCurrentHeight();
        // The 2.9 seconds are cut to 2 whole ones, which gives 2 * 60 = 120 frames. Rounding up
        // would give 180. One of the cards takes a frame more.
        fireYellow(id, 2.9f);
        EXPECT_EQ(framesUntil<YellowCardNormalState>(fsm::yellowCard()), frames) << id;
        EXPECT_GT(battle().getCurrentHeight() - height, 2100) << id;
        // The jump machine follows one step after the card has ended.
        step();
        EXPECT_TRUE(fsm::jump().isIn<JumpReadyState>()) << id;
    }
    EXPECT_EQ(iconHidden, 6);
    EXPECT_TRUE(battle().getPropShield());
    EXPECT_FALSE(isArtMissing()) << reportedMissing();
}

TEST_F(CardTest, TheBigSprintDoublesTheBodyWhileItLasts) {
    startRun();
    fireYellow(card::kYellowBigSprint, 1);
    wait(0.5f);
    EXPECT_EQ(heroBody().getSize(), (Size{72, 140}));
    EXPECT_EQ(heroBody().getVelocity(), Vec2(0, 1250));
    // Together with the first half second this is 1.1 seconds, just past the card's single second.
    wait(0.6f);
    EXPECT_EQ(heroBody().getSize(), Hero::kBodySize);
}

TEST_F(CardTest, TheMagnetComesWithTheCardsChance) {
    startRun();
    // A chance of 100 must hit and one of -1 must miss, so the test does not depend on luck.
    for (const auto& [percent, magnet] : {std::pair{100.f, true}, {-1.f, false}}) {
        fireYellow(card::kYellowMagnetSprintToo, 1, percent);
        EXPECT_EQ(battle().getPropMagnet(), magnet);
        // The sprint is flown to its end so that the second card starts from the normal state.
        framesUntil<YellowCardNormalState>(fsm::yellowCard());
    }
}

TEST_F(CardTest, BlueCardsHoldTheirEffectForTheirFrames) {
    using Flag = bool (BattleControl::*)() const;
    struct Case {
        int id;
        int frames;
        Flag effect = nullptr;
    };
    startRun();
    // At 2.5 seconds, 150 frames are the full time at 60 to the second, while 120 are the same
    // time cut to 2 whole seconds. The entries with 600 run for ten seconds regardless of that.
    for (const Case& support : {Case{card::kBlueFalldown, 180},
                                {card::kBlueGold, 150},
                                {card::kBlueShieldUp, 150, &BattleControl::getPropShield},
                                {card::kBlueRevive, 150},
                                {card::kBlueGiant, 120, &BattleControl::getHeroInvicibleState},
                                {card::kBlueBigMagnet, 300, &BattleControl::getBigMagnetAttack},
                                {card::kBlueSilverToGold, 120, &BattleControl::getSliverToGold},
                                {card::kBlueStarToHP, 600, &BattleControl::getStarToHP},
                                {card::kBlue27, 600},
                                {card::kBlue33, 150, &BattleControl::getHeroInvicibleState}}) {
        SCOPED_TRACE(support.id);
        // Cards listed without a flag have a null pointer here and simply count as off, which lets
        // the same checks serve every entry.
        const auto isOn = [&] { return support.effect && (battle().*support.effect)(); };
        parkHero();
        fireBlue(support.id, 2.5f);
        step();
        EXPECT_EQ(isOn(), support.effect != nullptr);
        EXPECT_TRUE(hero().isEffectShown(heroeffect::kBlueSkill));
        // The 1 stands for the step taken just before the checks; the step inside fireBlue is not
        // counted.
        EXPECT_EQ(1 + framesUntil<BlueCardNormalState>(fsm::blueCard()), support.frames);
        step();
        EXPECT_FALSE(isOn());
        EXPECT_FALSE(hero().isEffectShown(heroeffect::kBlueSkill));
    }
    EXPECT_FALSE(isArtMissing()) << reportedMissing();
}

TEST_F(CardTest, BlueCardsRaiseTheJumpOrTakeTheWeightOutOfTheFall) {
    startRun();
    fireBlue(card::kBlueGiant, 1, 50);
    ASSERT_TRUE(reaches<JumpUpState>());
    // 50 percent on top of 1170 is 1755. The tolerance of 40 leaves room for one frame of gravity,
    // about 2000 / 60 = 33.
    EXPECT_NEAR(heroBody().getVelocity().y, 1170 * 1.5, 40);

    startRun();
    fireBlue(card::kBlueFalldown, 1);
    ASSERT_TRUE(reaches<JumpDownState>());
    const float sinking = heroBody().getVelocity().y;
    wait(0.5f);
    // Exact equality is meant: with the weight taken out, half a second of falling may not add any
    // speed.
    EXPECT_EQ(heroBody().getVelocity().y, sinking);
    EXPECT_TRUE(stepUntil([&] { return heroBody().getVelocity().y < sinking; }, 3)) << "it ends with the card";
}

TEST_F(CardTest, ACardWithoutValuesEndsAtOnce) {
    startRun();
    // Only ids and flags are set and no values are stored, so neither card has a duration to run
    // for.
    battle().setYellowCardID(card::kYellowSprint);
    battle().setBlueCardID(card::kBlueGiant);
    battle().setYellowCardAttack(true);
    battle().setBlueCardAttack(true);
    step(3);
    EXPECT_TRUE(fsm::yellowCard().isIn<YellowCardNormalState>());
    EXPECT_TRUE(fsm::blueCard().isIn<BlueCardNormalState>());
    EXPECT_FALSE(battle().getIsFlying());
}

TEST_F(CardTest, ACardWaitsOutADeathButIsDroppedInOtherModes) {
    battle().setHeroID(role::kSecond);
    startRun();
    battle().setGameMod(gamemode::kPinball);
    fireBlue(card::kBlueGold, 2);
    // In this mode the flag is used up without a state being entered, so the card does not come
    // back later.
    EXPECT_FALSE(battle().getBlueCardAttack());
    EXPECT_TRUE(fsm::blueCard().isIn<BlueCardNormalState>());

    battle().setHeroHP(1);
    battle().beAtteck(attacker::kDrain);
    fireBlue(card::kBlueGold, 2);
    // During the death the card stays pending, and it takes effect only with the revival flight.
    EXPECT_TRUE(fsm::blueCard().isIn<BlueCardNormalState>());
    ASSERT_TRUE(reaches<JumpFlyResourrectionState>());
    EXPECT_TRUE(fsm::blueCard().isIn<BlueCardGoldState>());
}

TEST_F(CardTest, TheOwnYellowCardComesBackAfterTwoOverlappingLoans) {
    battle().setYellowCardID(card::kYellowScoreSprint);
    battle().insertCardVar(card::kYellow, card::kYellowScoreSprint, 2, 8, 30);
    lendCard(card::kYellowSprint, 3);
    // A copy taken after the loan was set up, so it also shows that lending leaves the own values
    // alone.
    const BattleControl::CardVar own = battle().getCardVar();
    startRun();

    battle().friendCardAttack();
    step();
    EXPECT_TRUE(fsm::yellowCard().isIn<YellowSprint3State>());
    // The lent card's 3 seconds give 180 frames, not the 8 seconds of the own card.
    EXPECT_EQ(battle().getSpriteCounter(), 180);
    wait(0.5f);
    // The second loan begins while the first is still active. It must not remember the lent card
    // as the player's own, or that card would be put back at the end.
    battle().friendCardAttack();
    wait(1.1f);
    EXPECT_EQ(battle().getYellowCardID(), card::kYellowScoreSprint);
    EXPECT_EQ(battle().getCardVar(), own);

    battle().friendCardAttack();
    // The end of the run cuts the loan short and has to restore the values at once, without
    // another step.
    battle().gameOver();
    EXPECT_EQ(battle().getCardVar(), own);
}

TEST_F(CardTest, AFriendsFireworksRunToTheirEnd) {
    battle().setBlueCardID(card::kBlueGold);
    lendCard(card::kBlueFireworks, 0);
    startRun();
    parkHero();
    battle().friendCardAttack();
    step();
    const int bombs = battle().getGoldBombCount();
    EXPECT_THAT(bombs, testing::AllOf(testing::Ge(10), testing::Le(14)));
    // The bombs set the length, as the card was lent with 0 seconds: 10 of them take about 9 * 60
    // = 540 frames and 14 about 780.
    EXPECT_NEAR(framesUntil<BlueCardNormalState>(fsm::blueCard()), (bombs - 1) * 60, 60);
    EXPECT_EQ(battle().getBlueCardID(), card::kBlueGold);
}

}  // namespace
