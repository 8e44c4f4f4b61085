/*
 * Checks what happens when the hero or a card meets a monster: score, damage, kills and the state
 * the hero is left in. Monsters are placed by layout and then reached by a real fall, by a direct
 * handleCollide call, or by the event or notice that sets off a card. Kills, coins, health and the
 * remaining fire balls are read from battle(). Several effects take time, so the waits belong to
 * what is being tested.
 */
#include "model/Player.h"
#include "tests/Classes/view/battle/world/WorldFixture.h"
#include "util/AttributeInfo.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/world/BgLayer.h"

using namespace engine;

namespace {

class MonstersTest : public WorldFixture {
protected:
    // Fixes the attack level at 1, the level attack() looks up. The two have to change together,
    // or the expected score no longer fits.
    MonstersTest() { player().setAttributeAttack(1); }
    static int attack() { return AttributeInfo::getInstance()->getDescribeNum("attack", 1); }
};

TEST_F(MonstersTest, AFallingHeroStompsAMonster) {
    climbAmong({{"MonsterPiranhaBig", 320, 200}});
    battle().setResultScore(0);
    dropHero({320, 350});
    ASSERT_TRUE(reaches<JumpUpState>(1));
    // The record was set to zero before the drop, so this is the worth of one stomp: 1500 for the
    // monster plus the attack value.
    EXPECT_EQ(battle().getResultScore(), 1500 + attack());
    EXPECT_EQ(battle().getLimitMonsters(), 1);
    EXPECT_EQ(battle().getCurrentPricePer(), battle().getMonsterStar(tag::kPiranhaBig));
    EXPECT_EQ(battle().getHeroHP(), kFullHP);
    wait(0.15f);
    shot("stomp");
}

// The second argument of handleCollide says who is touching: the hero's tag or a card's number.
// Thorn balls survive the hero in every state and give way only to a card, while the laser is
// spared even by that.
TEST_F(MonstersTest, TheOutcomeOfATouchDependsOnWhoTouchesWhat) {
    enum Toucher { kRising, kFalling, kInvincible, kShielded, kCard };
    struct Case {
        const char* path;
        Toucher toucher;
        bool killed;
        int damage;
    };
    const Case cases[] = {
        {"MonsterSeasnakeBig", kRising, false, 30}, {"MonsterSeasnakeBig", kInvincible, true, 0},
        {"MonsterSeasnakeBig", kShielded, true, 0}, {"MonsterSeasnakeBig", kCard, true, 0},
        {"PropThornball__1", kFalling, false, 35},  {"PropThornball__2", kInvincible, false, 0},
        {"PropThornball__1", kShielded, false, 0},  {"PropThornball__2", kCard, true, 0},
        {"MonsterLaser1", kCard, false, 0},         {"Deer", kInvincible, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + std::to_string(c.toucher));
        climbAmong({{c.path, 320, 700}});
        // The falling case keeps the state climbAmong leaves the hero in; the others are held
        // rising, so that a touch does not count as a stomp.
        if (c.toucher != kFalling) holdRising(kAside);
        battle().setHeroInvicibleState(c.toucher == kInvincible);
        battle().setPropShield(c.toucher == kShielded);
        Node* monster = ladders().getLadderVector().front();
        ladders().handleCollide(monster, c.toucher == kCard ? card::kRedBeam : tag::kHero);

        EXPECT_EQ(monster->getTag() == tag::kSpent, c.killed);
        EXPECT_EQ(monster->isVisible(), !c.killed);
        EXPECT_EQ(battle().getHeroHP(), kFullHP - c.damage);
        // Expected in every row: a touch uses up the shield, whether or not the monster dies of
        // it.
        EXPECT_FALSE(battle().getPropShield());
    }
}

TEST_F(MonstersTest, AHitShakesTheScreenAndSparesTheHeroForTwoSeconds) {
    climbAmong({{"PropThornball__1", 320, 700}});
    // Returns the health lost in one touch. It can be repeated because the thorn ball survives
    // being touched.
    const auto damageOfATouch = [&] {
        const int before = battle().getHeroHP();
        ladders().handleCollide(findObject(tag::kThornBall), tag::kHero);
        return before - battle().getHeroHP();
    };
    EXPECT_EQ(damageOfATouch(), 35);
    EXPECT_TRUE(stepUntil([&] { return length(scene().getPosition()) > 1; }, 0.2f));
    EXPECT_EQ(length(battleScene().getBgLayer()->getPosition()), 0) << "the scenery shakes with the scene";
    // The shake is awaited for at most 0.2 seconds, so the second touch falls 1.7 to 1.9 seconds
    // after the first, still within the two seconds. The further 0.4 puts the third touch beyond
    // them.
    wait(1.7f);
    EXPECT_LT(length(scene().getPosition()), 0.01);
    EXPECT_EQ(damageOfATouch(), 0);
    wait(0.4f);
    EXPECT_EQ(damageOfATouch(), 35);
}

TEST_F(MonstersTest, AFireBallKillsTheMonsterNearestToTheHeroAndLeavesItsInvincibility) {
    // Measured in layout coordinates from (550, 450), the small piranha is 200 away and the big
    // one about 515. The thorn ball is nearer, at 100, but is not chosen as a target.
    climbAmong({{"MonsterPiranhaBig", 100, 200}, {"MonsterPiranhaSmall", 550, 650}, {"PropThornball__1", 450, 450}},
               {550, 450});
    battle().setHeroInvicibleState(true);
    battle().setFireCount(3);
    Events::post(battleevent::kFireBall);
    wait(0.2f);
    EXPECT_FALSE(findObject(tag::kPiranhaSmall));
    EXPECT_TRUE(findObject(tag::kPiranhaBig));
    EXPECT_EQ(battle().getFireCount(), 2);
    EXPECT_TRUE(battle().getHeroInvicibleState());

    Events::post(battleevent::kFireBall);
    // The set is scrolled away while the ball is still on its way, so the delayed hit must cope
    // with a target that has gone.
    nextSet();
    wait(0.2f);
    EXPECT_EQ(battle().getLimitMonsters(), 1) << "its target went with its set";
}

TEST_F(MonstersTest, EachCardReachesItsOwnPartOfTheScreen) {
    struct Case {
        int card;
        const char* event;
        int kills;
        int coins;
    };
    // Five piranhas are placed, yet even the widest cards count four. Only the sun also collects
    // the gold, which gives the 10 coins.
    const Case cases[] = {
        {card::kRedBigGun, battleevent::kBigGun, 2, 0},
        {card::kRedBigGunToo, battleevent::kBigGun, 1, 0},
        {card::kRedSun, battleevent::kSun, 4, 10},
        {card::kRedKillAll, nullptr, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        climbAmong({{"MonsterPiranhaSmall", 320, 700},
                    {"MonsterPiranhaSmall", 401, 600},
                    {"MonsterPiranhaSmall", 320, 850},
                    {"MonsterPiranhaSmall", 600, 100},
                    {"MonsterPiranhaSmall", 320, 1050},
                    {"MonsterLaser1", 320, 500},
                    {"PropGold", 50, 900}},
                   {320, 300});
        equipRed(c.card, 1);
        if (c.event) Events::post(c.event);
        // A card without an event of its own is set off by a ladder notice carrying its number.
        if (!c.event) BattleScene::notify({.type = HeroNtf::kLadder, .code = c.card});
        EXPECT_EQ(battle().getLimitMonsters(), c.kills);
        EXPECT_EQ(battle().getCoinSliver(), c.coins);
        EXPECT_FALSE(battle().getHeroInvicibleState());
        // A kill by a card must not bounce the hero as a stomp would.
        EXPECT_TRUE(fsm::jump().isIn<JumpDownState>()) << "no stomp";
    }
}

TEST_F(MonstersTest, TheBeamAndTheSwordKillWhatTheySweepOverAndSpareTheProps) {
    const Objects objects{{"MonsterPiranhaBig", 320, 700}, {"MonsterPiranhaBig", 80, 800}, {"PropShield", 320, 850}};
    climbAmong(objects, {320, 300});
    equipRed(card::kRedSword, 1);
    Events::post(battleevent::kSword);
    wait(2.2f);
    // The counter is not reset between the cards, so the beam's own kill shows below as a total of
    // two.
    EXPECT_EQ(battle().getLimitMonsters(), 1);

    equipRed(card::kRedBeam, 1);
    BattleScene::notify({.type = HeroNtf::kMissile, .code = card::kRedBeam});
    wait(0.6f);
    shot("beam");
    wait(1.6f);
    EXPECT_EQ(battle().getLimitMonsters(), 2);
    EXPECT_TRUE(findObject(tag::kShield));
    // By 2.2 seconds after the notice, 0.6 + 1.6, the beam must have removed its own nodes.
    EXPECT_THAT(allTagged(&scene(), card::kRedBeam), testing::IsEmpty());
}

}  // namespace
