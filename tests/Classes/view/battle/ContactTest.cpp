/*
 * Checks what happens when the hero's body touches ladders, springs, monsters and card attacks. A
 * test lays out the objects, starts the run, places the hero with dropHero() or parkHero(), and
 * waits for the jump state that the contact should bring. Attackers that are not part of a course
 * come from addBody().
 */
#include "tests/Classes/view/battle/BattleFixture.h"
#include "view/battle/world/ObjectTags.h"

using namespace engine;

namespace {

class ContactTest : public BattleFixture {
protected:
    /// A bare body of the given kind, outside the ladder sets.
    Node* addBody(int nodeTag, PhysicsBody::Mask kind, PhysicsBody::Mask reactsTo, Vec2 position, Size size) {
        const auto body = PhysicsBody::box(size);
        body->setMasks(kind, category::kNone, reactsTo);
        // Without gravity the body stays where it is put, so the contact does not depend on
        // timing.
        body->setGravityEnabled(false);
        Node* node = scene().add(Node::create());
        node->setTag(nodeTag);
        node->setPosition(position);
        node->setAttachment(body);
        return node;
    }

    /// Drops the hero on the object and gives the speed of the jump that follows.
    float speedOfJumpOff(int objectTag) {
        // Starts 40 to the left of the object and 120 above it. The object must be in a ladder
        // set, as the result of the search is used unchecked.
        dropHero(findObject(objectTag)->getPosition() + Vec2{-40, 120});
        EXPECT_TRUE(reaches<JumpUpState>(2));
        return battle().getHeroJumpUpSpeed();
    }
};

TEST_F(ContactTest, AFallingHeroLandsFromAnyHeightAtAnySpeed) {
    startRun();
    const float ladderY = findObject(tag::kLadderLong)->getPositionY();
    for (const float speed : {0.f, 600.f, 1170.f, 2000.f, 2900.f}) {
        // A fast hero covers many pixels in one step, so the starting height decides where its
        // body is when it meets the ladder. The 63 heights from 47 to 109 at five speeds make 315
        // drops.
        for (int above = 47; above < 110; ++above) {
            // Refills the health so that nothing lost in one drop adds up over the others.
            battle().setHeroHP(kFullHP);
            dropHero({320, ladderY + static_cast<float>(above)}, speed);
            ASSERT_TRUE(reaches<JumpLandState>(0.4f)) << above << " px above, at " << speed;
        }
    }
}

TEST_F(ContactTest, ARisingHeroPassesThroughALadderAndLandsOnItAfterwards) {
    startRun();
    const float ladderY = findObject(tag::kLadderLong)->getPositionY();
    hero().setPositionY(ladderY - 100);
    fsm::jump().changeState<JumpUpState>();
    ASSERT_TRUE(reaches<JumpDownState>());
    // The fall begins more than 200 above the ladder though the hero started 100 below it, so the
    // ladder did not stop the rise.
    EXPECT_GT(hero().getPositionY(), ladderY + 200);
    EXPECT_TRUE(reaches<JumpLandState>(1));
}

TEST_F(ContactTest, AHeroThatFallsFromTooLowIsNotCaught) {
    startRun();
    // The start is 39 above the ladder, below the lowest height of 47 from which the landing test
    // expects a catch.
    dropHero({320, findObject(tag::kLadderLong)->getPositionY() + 39});
    EXPECT_TRUE(reaches<JumpLeaveState>(1));
}

TEST_F(ContactTest, TheKindOfSurfaceDecidesTheNextJump) {
    setLadderSet("floor",
                 {{"LadderNormal_long", 100, 150}, {"LadderWeaken_Medium1", 320, 150}, {"PropTrampoline", 540, 150}});
    startRun();
    fsm::jump().changeState<JumpUpState>();
    EXPECT_EQ(speedOfJumpOff(tag::kLadderLong), 1170);
    // A weak ladder gives 70 percent of the normal speed: 0.7 * 1170 = 819.
    EXPECT_EQ(speedOfJumpOff(tag::kLadderWeaken), 819);
    EXPECT_EQ(speedOfJumpOff(tag::kTrampoline), 2150);
}

TEST_F(ContactTest, ABrokenLadderLetsTheHeroFallOnToTheNext) {
    addToFloor({"LadderBroken_Medium1__1", 320, 300});
    startRun();
    dropHero({320, 420});
    ASSERT_TRUE(reaches<JumpLandState>(1));
    // The broken ladder lies at 300 and the floor at 150, so a landing below 250 must be on the
    // floor.
    EXPECT_LT(hero().getPositionY(), 250);
    EXPECT_EQ(findObject(tag::kLadderBroken), nullptr);
}

TEST_F(ContactTest, LandingEffectsDoNotPileUp) {
    addToFloor(kPerch);
    startRun();
    const Node& set = *findObject(tag::kLadderLong)->getParent();
    wait(12);
    EXPECT_EQ(battle().getPedalCombo(), 3);
    // The set was laid out with two objects, so the limit leaves room for two more children,
    // however often the hero lands.
    EXPECT_LE(set.getChildren().size(), 4u);
}

TEST_F(ContactTest, SpringsPassTheHeroOnUntilTheExitSpring) {
    // The first spring throws the hero up and to the left at equal speeds, 1000 each. From (500,
    // 200) that path leads 200 to the left and 200 up, to the exit spring at (300, 400).
    addToFloor({"PropTiltspring12", 500, 200});
    addToFloor({"PropTiltspring16", 300, 400});
    startRun();
    dropHero({500, 340});
    ASSERT_TRUE(reaches<JumpPinballState>(1));
    // Mode, control and velocity are read one step after the state has changed.
    step();
    EXPECT_EQ(battle().getGameMod(), gamemode::kPinball);
    EXPECT_FALSE(battle().getControlEnble());
    EXPECT_EQ(heroBody().getVelocity(), Vec2(-1000, 1000));

    ASSERT_TRUE(reaches<JumpReadyState>(1));
    EXPECT_EQ(battle().getGameMod(), gamemode::kClimb);
    EXPECT_TRUE(battle().getControlEnble());
    EXPECT_TRUE(reaches<JumpDownState>(2));
}

TEST_F(ContactTest, AFallOutOfThePinballBouncesReturnsToTheClimb) {
    // No second spring lies on the course, so the bounce ends in a fall, which must give the
    // control back as the exit spring does.
    addToFloor({"PropTiltspring14", 560, 250});
    startRun();
    dropHero({560, 400});
    ASSERT_TRUE(reaches<JumpPinballState>(1));
    ASSERT_TRUE(reaches<JumpLeaveState>(1));
    EXPECT_EQ(battle().getGameMod(), gamemode::kClimb);
    EXPECT_TRUE(battle().getControlEnble());
}

TEST_F(ContactTest, AFlyingHeroIgnoresSprings) {
    addToFloor({"PropTiltspring12", 320, 600});
    // The sprint carries the hero up past the spring, which lies at the middle of the course.
    battle().setSpropSprite(shopprop::kFreeSprint);
    startRun();
    EXPECT_FALSE(reaches<JumpPinballState>(1));
}

TEST_F(ContactTest, TheExitSpringOutsidePinballIsALadderWithoutACombo) {
    addToFloor({"PropTiltspring16", 100, 200});
    startRun();
    dropHero({100, 400});
    EXPECT_TRUE(reaches<JumpLandState>(1));
    EXPECT_EQ(battle().getGameMod(), gamemode::kClimb);
}

TEST_F(ContactTest, AMissileOrTheDeerCostsItsDamageOnceWhicheverBodyCameFirst) {
    for (const int attacker : {tag::kProjectile, tag::kBossDeer}) {
        SCOPED_TRACE(attacker);
        startRun();
        parkHero();
        addBody(attacker, category::kMonster, category::kHero, hero().getPosition(), {40, 180});
        step(3);
        // The bodies have overlapped for three steps, yet the damage of 50 has been taken once.
        EXPECT_EQ(battle().getHeroHP(), kFullHP - 50);

        // Setting the scale makes the same overlap count as a new contact, so a second 50 brings
        // the health from 50 to 0.
        hero().setHeroScale(1);
        step();
        EXPECT_EQ(battle().getHeroHP(), 0);
        // Opening a battle does not renew the controller, so the next attacker needs the health
        // put back here.
        battle().reset();
    }
}

TEST_F(ContactTest, ACardAttackKillsMonstersAndLeavesSoulstones) {
    addToFloor({"MonsterPiranhaSmall", 100, 700});
    addToFloor({"PropSoulstone_Red", 500, 700});
    startRun();
    parkHero();
    // The beam covers x from 0 to 640 and y from 650 to 750, so it reaches both objects. It reacts
    // to props as well, so the stone remains although it is touched.
    addBody(card::kRedBeam, category::kCardAttack, category::kMonster | category::kProp, {320, 700}, {640, 100});
    step(2);
    EXPECT_EQ(findObject(tag::kPiranhaSmall), nullptr);
    EXPECT_NE(findObject(tag::kStoneRed), nullptr);
}

}  // namespace
