/*
 * Stages boss fights in a running battle and watches their effects: which animation plays, which
 * projectiles have a live body, and how gravity, the hero's HP and the game mode change. The
 * constructor writes the resources and renews the controller; then, in most tests, summon() or
 * fight() brings a boss on, and frames are stepped until the expected effect shows. Attack scripts
 * go in as JSON text, so the waits in a test belong to the numbers in its script. The later tests
 * turn to how fights end: a kill, a boss left behind, a script that cannot be used.
 */
#include "view/battle/boss/BossLayer.h"

#include "engine/audio/Audio.h"
#include "engine/render/Picture.h"
#include "tests/Classes/view/battle/world/WorldFixture.h"
#include "util/Sounds.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/hud/BattleUILayer.h"

using namespace engine;
using testing::IsEmpty;

namespace {

class BossLayerTest : public WorldFixture {
protected:
    enum Scenery { kFiend = 1, kDeer = 2, kMecha = 3 };
    // Has to equal the BossCrazy value that the constructor writes, since the frenzy tests place
    // their waits around it.
    static constexpr int kFrenzyAfter = 20;

    BossLayerTest() {
        writeResource("JUMP_JUMP.json", R"({"JumpCoin": 1400, "BossCrazy": 20})");
        writeResource("CRAZY_MISSILE.json", R"({"104011": {"total": 3, "1": 8, "2": 0, "3": 16}})");
        // A row is a bit mask of lanes: 20 is 4 + 16, bits 2 and 4, so two rocks fall in lanes 2
        // and 4. The 0 before it is a row without rocks.
        writeResource("BOSS_108011_ROCK.json", R"({"1": {"total": 2, "1": 0, "2": 20}})");
        writeResource("BOSS_108031_PORTRAITE.json", R"({"1": {"total": 1, "1": 8}})");
        writeResource("BOSS_108031_LANSCAP.json", R"({"1": {"total": 1, "1": 17}})");
        // Comes after the files, so that the new controller finds them.
        newController();
    }

    BossLayer& layer() { return *battleScene().getBossLayer(); }
    static float lane(int index) { return battle().getMissilePosition(index); }
    Vec2 gravity() { return battleScene().getPhysicsWorld().getGravity(); }

    /// Brings on the scenery's boss with that main script.
    void summon(Scenery scenery, const std::string& script = "{}") {
        // The scenery's number is part of the id: kDeer gives 108021 and the file
        // BOSS_108021.json. Renumbering the enum would change which files and bosses the tests
        // use.
        const std::string fight = "1080" + std::to_string(scenery) + "1";
        writeResource("BOSS_" + fight + ".json", script);
        battle().setSceneBgMode(scenery);
        Events::post(battleevent::kBgRefresh);
        battle().setPedalIndex(fight);
        battle().changeGameMode(gamemode::kBoss);
        // A fatal failure leaves summon() alone; the test that called it still runs on.
        ASSERT_TRUE(stepUntil([&] { return layer().isActive(); }, 1.1f));
    }

    void fight(Scenery scenery, const std::string& script = "{}") {
        climbAmong({kFloor});
        summon(scenery, script);
        // Starts section "1" of the script. Without it a boss from summon() has no section chosen
        // by the test.
        battle().setBossPedalIndex(1);
    }

    std::vector<Node*> liveProjectiles() {
        auto all = allTagged(&scene(), tag::kProjectile);
        // Projectile nodes without a live body cannot hit anything yet, or no longer, and are not
        // counted.
        std::erase_if(all, [](const Node* node) { return !hasLiveBody(node); });
        return all;
    }
    [[nodiscard]] bool launches(size_t count) {
        // Waits for a frame with exactly this many; a frame with more does not count.
        return stepUntil([&] { return liveProjectiles().size() == count; });
    }
    [[nodiscard]] bool performs(std::string_view animation) {
        return stepUntil([&] { return layer().getBoss()->getCurrentAnimation() == animation; });
    }
    /// Whether the hero soon loses a boss hit's 50 HP in one frame.
    [[nodiscard]] bool getsHit(float seconds) {
        int before = battle().getHeroHP();
        // exchange() hands back the HP of the frame before and stores the present one, so losses
        // do not add up over frames: two successive losses of 30 are no hit.
        return stepUntil([&] { return std::exchange(before, battle().getHeroHP()) - battle().getHeroHP() >= 50; },
                         seconds);
    }
};

TEST_F(BossLayerTest, TheFiendDropsRocksBlowsWindAndFiresItsLaser) {
    // The tens digit picks the attack and the ones digit the lane: 12 drops rocks from lane 2, 31
    // blows wind from lane 1, 42 fires the laser down lane 2.
    fight(kFiend, R"({"1": {"total": 3, "1": 12, "2": 31, "3": 42}})");
    ASSERT_TRUE(performs("BossAttack1"));
    scroll(1000);
    wait(0.5f);
    shot("fiend-warning");
    wait(1.4f);
    // 1.9 s into the attack there is still only the warning; the rocks get their bodies by 2.1 s.
    EXPECT_THAT(liveProjectiles(), IsEmpty());
    wait(0.2f);
    ASSERT_EQ(liveProjectiles().size(), 2u);
    EXPECT_EQ(liveProjectiles()[0]->getPositionX(), lane(2));
    wait(0.3f);
    shot("fiend-rocks");

    ASSERT_TRUE(stepUntil([&] { return gravity().x == 960; }));
    EXPECT_NEAR(layer().getBoss()->getPositionX(), lane(1), 5);
    ASSERT_TRUE(performs("BossAttack2"));
    // 70 px beside the middle of the lane still lies in the laser's reach, which shows that the
    // beam has a width.
    parkHero({lane(2) + 70, 300});
    EXPECT_FALSE(getsHit(1.4f));
    EXPECT_TRUE(getsHit(0.3f));
    shot("fiend-laser");
    wait(2.1f);
    EXPECT_THAT(liveProjectiles(), IsEmpty());
    // The wind must be gone completely, or the hero would go on drifting after the attack.
    EXPECT_EQ(gravity(), Vec2(0, battle().getGravity()));
}

TEST_F(BossLayerTest, TheDeerHidesInFogRevealsThornsAndCharges) {
    setCodes("101", "SS01-empty");
    setLadderSet("SS01", {{"PropThornball__1", 500, 400}});
    fight(kDeer, R"({"1": {"total": 3, "1": 21, "2": 32, "3": 11}})");
    const Node* thorn = findObject(tag::kThornBall);
    ASSERT_TRUE(performs("BossAttack3"));
    // The fog has to take away both the picture and the body; a thorn that is merely invisible
    // would still hurt.
    EXPECT_FALSE(thorn->isVisible() || hasLiveBody(thorn));
    wait(1);
    shot("deer-fog");
    ASSERT_TRUE(performs("BossAttack2"));
    EXPECT_TRUE(thorn->isVisible() && hasLiveBody(thorn));

    ASSERT_TRUE(performs("BossAttack1"));
    parkHero({lane(1), 300});
    EXPECT_TRUE(getsHit(2));
    shot("deer-charge");
    wait(2.6f);
    // After the charge the boss is back up at its usual height.
    EXPECT_NEAR(layer().getBoss()->getPositionY(), 768, 1);
}

TEST_F(BossLayerTest, TheMechaFiresMissilesAndReversesTheControls) {
    fight(kMecha, R"({"1": {"total": 3, "1": 22, "2": 13, "3": 34}})");
    // Two missiles fit the landscape file: its mask 17 is 16 + 1, two bits.
    ASSERT_TRUE(launches(2));
    wait(0.2f);
    const auto missiles = liveProjectiles();
    EXPECT_LT(distance(missiles[0]->getPosition(), {200, 576}), 20);
    EXPECT_LT(distance(missiles[1]->getPosition(), {440, 384}), 20);
    shot("mecha-missiles");

    EXPECT_TRUE(stepUntil([] { return battle().getReDirectEnbale(); }));
    // Three fit both files at once: two from mask 17 and one from the portrait mask 8, which is
    // bit 3 and hence lane 3.
    ASSERT_TRUE(launches(3));
    EXPECT_EQ(liveProjectiles()[0]->getPositionX(), lane(3));
}

TEST_F(BossLayerTest, EachBossGoesIntoFrenzyAndDiesOfItsWounds) {
    for (const Scenery scenery : {kFiend, kDeer, kMecha}) {
        SCOPED_TRACE(scenery);
        climbAmong({kFloor});
        battle().setBossLevel(3);
        summon(scenery);
        // Must stay a reference: the counter goes on counting after this line, and a copy would
        // remain at its first value.
        const int& stops = countEvents(battleevent::kBossStop);
        battle().beAttackFromHero(9);
        EXPECT_EQ(battle().getBossHP(), 18);
        const Node* bar = layer().getBoss()->getChildren().front();
        // 18 of 27 HP is 66.7 %, but the bar shows 0.66: the share is cut to whole percents.
        // Rounding to 0.67 would miss the tolerance.
        EXPECT_NEAR(bar->getChildren().back()->getContentSize().width / Picture::file("bossHp.png").size().width, 0.66,
                    0.001);

        wait(kFrenzyAfter - 0.5f);
        // The script is empty, so projectiles can come from the frenzy alone: none at 19.5 s, four
        // at 21 s.
        EXPECT_THAT(liveProjectiles(), IsEmpty());
        wait(1.5f);
        EXPECT_EQ(liveProjectiles().size(), 4u);
        shot("frenzy-" + std::to_string(scenery));

        // 18 - 17 leaves the boss one HP, and the last blow takes it. The mode, the count and the
        // stop event are checked before another frame runs.
        battle().beAttackFromHero(17);
        battle().beAttackFromHero(1);
        EXPECT_EQ(battle().getGameMod(), gamemode::kClimb);
        EXPECT_EQ(battle().getResultBossTimes(), 1);
        EXPECT_EQ(stops, 1);
        wait(0.6f);
        shot("death-" + std::to_string(scenery));
        wait(1.5f);
        EXPECT_THAT(layer().getChildren(), IsEmpty());
        EXPECT_EQ(battle().getGameMod(), gamemode::kReward);
    }
}

TEST_F(BossLayerTest, AKillInMidAttackEndsTheAttacksAndTheStage) {
    fight(kFiend);
    // Starts two attacks at once, without a script, so that the kill finds both under way.
    layer().bossFiendAttack(4 | 8);
    battle().setBossHP(36);
    battle().beAttackFromHero(35);
    battle().beAttackFromHero(1);
    wait(4.6f);
    EXPECT_THAT(layer().getChildren(), IsEmpty());
    // The wind of an interrupted attack must not outlive the boss.
    EXPECT_EQ(gravity().x, 0);

    setStage();
    fight(kFiend);
    // One blow of 9 is enough here, and in a stage the kill wins the battle instead of leading to
    // a reward.
    battle().beAttackFromHero(9);
    EXPECT_TRUE(stepUntil([] { return !BattleScene::running(); }, 1.2f));
    EXPECT_TRUE(battle().getLevelWin());
}

TEST_F(BossLayerTest, ABossThatOutlastsItsSetsStaysWhereItIsWithItsMusicAndCountdown) {
    // The course itself brings on this boss: the first nextSet() starts it, and the two after that
    // use up the two sets listed under 108021.
    setCodes("102", "S021-QQ-empty-empty-empty");
    setCodes("108021", "empty-empty");
    climbAmong({kFloor});
    battle().setSceneBgMode(kDeer);
    nextSet();
    ASSERT_TRUE(stepUntil([&] { return layer().isActive(); }, 1.1f));
    const Node* countdown = battleScene().getUILayer()->getChildByName("bossPanel");
    ASSERT_TRUE(countdown->isVisible());
    const int& stops = countEvents(battleevent::kBossStop);

    nextSet();
    nextSet();
    step();
    EXPECT_FALSE(layer().isActive());
    // Cleared by hand, so that any later report of the boss's position would show up as a value
    // other than zero.
    battle().setBossPosition({});
    wait(4);  // a move that was under way goes on to its lane
    const Vec2 left = layer().getBoss()->getPosition();
    wait(3);
    EXPECT_EQ(layer().getBoss()->getPosition(), left) << "it no longer wanders";
    EXPECT_EQ(battle().getBossPosition(), Vec2()) << "nor tells where it is";
    EXPECT_TRUE(hasLiveBody(layer().getBoss()));
    EXPECT_EQ(Audio::currentMusic(), sound::kMusicBoss);
    EXPECT_TRUE(countdown->isVisible());
    EXPECT_EQ(stops, 0);
    EXPECT_EQ(battle().getResultBossTimes(), 0);
    EXPECT_EQ(battle().getGameMod(), gamemode::kClimb) << "there is no reward";
}

// The deer that stays behind keeps its body, and its touch hurts; but the screen scrolls before a climbing hero
// comes near it, even on the trampoline's leap.
TEST_F(BossLayerTest, ABossThatIsLeftBehindIsOutOfTheClimbingHerosReach) {
    constexpr float kTrampolineSpeed = 2150;
    struct Case {
        const char* name;
        float lowerBy;  // the boss, from where it was left
        bool hurts;
    };
    // The second case is the control: with the boss 250 px lower the same leap does hurt, so the
    // first one does not pass merely because the body is dead.
    for (const Case& check : {Case{"as left", 0, false}, Case{"within reach", 250, true}}) {
        fight(kDeer);
        battle().changeGameMode(gamemode::kClimb);
        step();
        ASSERT_FALSE(layer().isActive()) << check.name;
        Node* boss = layer().getBoss();
        // A move still under way would overwrite the lowered position.
        boss->stopAllActions();
        boss->setPositionY(boss->getPositionY() - check.lowerBy);

        parkHero({boss->getPositionX(), 300});
        battle().setHeroJumpUpSpeed(kTrampolineSpeed);
        fsm::jump().changeState<JumpReadyState>();
        const float climbed = ladders().getLadderSet1()->getPositionY();
        EXPECT_EQ(getsHit(1.5f), check.hurts) << check.name;
        if (!check.hurts) {
            EXPECT_LT(ladders().getLadderSet1()->getPositionY(), climbed - 300) << "the hero climbs on";
        }
    }
}

TEST_F(BossLayerTest, ABossLeavesTheRewardFlightItsMusicAndSkipsAFightThatIsAlreadyOver) {
    fight(kFiend);
    battle().changeGameMode(gamemode::kReward);
    step(3);
    EXPECT_EQ(Audio::currentMusic(), sound::kMusicReward);

    climbAmong({kFloor});
    const int& starts = countEvents(battleevent::kBossStart);
    battle().changeGameMode(gamemode::kBoss);
    // Half a second is too short for the boss to arrive, so the fight is called off before its
    // start event.
    wait(0.5f);
    battle().changeGameMode(gamemode::kClimb);
    wait(1);
    EXPECT_EQ(starts, 0);
}

TEST_F(BossLayerTest, ABossThatIsLeftBehindKeepsItsFrenzyUntilTheNextMakesItGo) {
    fight(kFiend);
    wait(kFrenzyAfter + 1);
    battle().changeGameMode(gamemode::kClimb);
    wait(3);
    EXPECT_FALSE(layer().isActive());
    EXPECT_THAT(liveProjectiles(), testing::Not(IsEmpty()));

    summon(kDeer);
    EXPECT_THAT(allTagged(&layer(), tag::kBossFiend), IsEmpty());
    EXPECT_THAT(liveProjectiles(), IsEmpty());
    wait(kFrenzyAfter / 2);
    battle().changeGameMode(gamemode::kClimb);
    step();
    battle().changeGameMode(gamemode::kBoss);
    battle().beAttackFromHero(100);
    EXPECT_EQ(battle().getResultBossTimes(), 0) << "no boss has been built yet";
    // 30 s after the deer came its frenzy would be long due, while the new boss, which arrived
    // after the change of mode, has not had its 20 s.
    wait(kFrenzyAfter);
    EXPECT_THAT(liveProjectiles(), IsEmpty()) << "the last boss's frenzy is not this one's";
}

TEST_F(BossLayerTest, AScriptAfterADroppedOneStartsAtItsFirstStep) {
    fight(kDeer, R"({"1": {"total": 2, "1": 12, "2": 32}, "2": {"total": 2, "1": 22, "2": 32}})");
    ASSERT_TRUE(performs("BossAttack1"));
    wait(5);
    battle().setBossPedalIndex(2);
    // Section 2 begins with 22, which plays BossAttack3. A step count carried over from section 1
    // would skip to 32 and play BossAttack2 first.
    EXPECT_TRUE(performs("BossAttack3"));
    EXPECT_TRUE(performs("BossAttack2"));
}

TEST_F(BossLayerTest, ADamagedScriptLeavesTheBossWandering) {
    // In turn: no text, broken JSON, no total, a total far beyond the steps present, a string for
    // a number, and a step in lane 7. The last has a valid 12 before it, yet the whole script is
    // dropped.
    for (const char* script : {"", "[1", R"({"1": {"1": 12}})", R"({"1": {"total": 2000000000, "1": 12}})",
                               R"({"1": {"total": 1, "1": "12"}})", R"({"1": {"total": 2, "1": 12, "2": 17}})"}) {
        SCOPED_TRACE(script);
        fight(kFiend, script);
        wait(3);
        const float x = layer().getBoss()->getPositionX();
        EXPECT_TRUE(stepUntil([&] { return layer().getBoss()->getPositionX() != x; }, 3));
        // Looks at all projectile nodes, even those without a live body, so a mere warning would
        // fail too.
        EXPECT_THAT(allTagged(&scene(), tag::kProjectile), IsEmpty());
    }
}

TEST_F(BossLayerTest, RedCardsReachTheBoss) {
    fight(kFiend);
    equipRed(card::kRedBeam, 2);
    const auto damageBy = [&](float heroOffset, auto attack) {
        battle().setBossHP(9);
        layer().getBoss()->stopAllActions();
        layer().getBoss()->setPosition(200, 768);
        parkHero({200 + heroOffset, 300});
        step();
        attack();
        // The boss is stopped anew in each frame, or it would wander off from x 200 and the
        // offsets would mean nothing.
        for (int frame = 0; frame < 70; ++frame, step()) layer().getBoss()->stopAllActions();
        return 9 - battle().getBossHP();
    };
    const auto post = [](const char* event) { return [event] { Events::post(event); }; };
    EXPECT_EQ(damageBy(300, post(battleevent::kFireBall)), 2);
    EXPECT_EQ(damageBy(300, [] { BattleScene::notify({.type = HeroNtf::kMissile, .code = card::kRedBeam}); }), 2);
    // These two depend on where the hero stands: they reach a boss 150 px to the side and miss it
    // at 256, whereas the two attacks above hit from 300.
    for (const char* aimed : {battleevent::kSword, battleevent::kBigGun}) {
        EXPECT_EQ(damageBy(150, post(aimed)), 2) << aimed;
        EXPECT_EQ(damageBy(256, post(aimed)), 0) << aimed;
    }
}

}  // namespace
