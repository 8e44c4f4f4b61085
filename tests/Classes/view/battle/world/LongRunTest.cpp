#include <set>

#include "model/Player.h"
#include "tests/Classes/view/battle/world/WorldFixture.h"
#include "view/battle/control/BattleEvents.h"

using namespace engine;

namespace {

using LongRunTest = WorldFixture;

// Rushes through the shipped endless climb with every card going off, so that sets, bosses and missiles vanish while
// delayed steps still point at them. It earns its keep under the address sanitizer.
TEST_F(LongRunTest, NothingIsUsedAfterItsSetOrBossIsGone) {
    player().setAttributeScore(1);
    player().setAttributeAttack(1);
    useShippedCourses();
    startRun();
    equipRed(card::kRedBeam, 2);
    const char* skills[] = {battleevent::kFireBall, battleevent::kSword, battleevent::kSun, battleevent::kBigGun};

    std::set<int> modes;
    for (int frame = 0; frame < 12000 && battle().getResultBossTimes() < 3; ++frame) {
        battle().setHeroHP(10000);
        battle().setPropMagnet(frame % 400 < 100);
        if (gamemode::isClimbing(battle().getGameMod())) hero().setPosition(35 + frame * 7 % 570, 450);
        if (frame % 47 == 0) Events::post(skills[frame / 47 % 4]);
        if (frame % 131 == 0) BattleScene::notify({.type = HeroNtf::kMissile, .code = card::kRedBeam});
        if (frame % 173 == 0) {
            BattleScene::notify({.type = HeroNtf::kMissile, .code = card::kBlueFireworks, .heroY = 450});
            ladders().friendPassed();
        }
        scroll(battle().getGameMod() == gamemode::kBoss ? 5 : 40);
        step();
        ASSERT_TRUE(ladders().getLadderSet2()) << "after " << battle().getDeadPedalIndex();
        modes.insert(battle().getGameMod());
    }
    EXPECT_EQ(battle().getResultBossTimes(), 3);
    EXPECT_THAT(modes, testing::IsSupersetOf({gamemode::kReward, gamemode::kBoss}));
    EXPECT_THAT(reportedMissing(), testing::Not(testing::ContainsRegex("skeleton|animation|picture|table")));
}

}  // namespace
