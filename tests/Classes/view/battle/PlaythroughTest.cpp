// The autoplayer plays the shipped courses on the real battle.

#include <cstdlib>
#include <iostream>
#include <set>

#include "engine/core/Random.h"
#include "model/GuideIds.h"
#include "model/Player.h"
#include "tests/support/GameTest.h"
#include "tools/play/autoplay/Autoplayer.h"
#include "util/AttributeInfo.h"
#include "util/BattleBuddyInfo.h"
#include "util/BuddyInfo.h"
#include "util/RoleInfo.h"
#include "view/battle/BattleScene.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/world/LevelBook.h"
#include "view/home/common/MyUIHelper.h"

namespace {

constexpr int kCommonRed = 5008;
constexpr int kCommonYellow = 5001;
constexpr int kCommonBlue = 5009;
constexpr int kFramesPerShot = 3 * kFramesPerSecond;
/// Three stars here open the endless climb.
constexpr int kGatewayStage = 6;

/// What a player owns. A buddy level of 0 is an empty slot.
struct Character {
    int roleLevel;
    int healthLevel;
    int redLevel;
    int otherBuddiesLevel;
};

/// A thrifty player: the first role, the commonest buddies, and a few cheap upgrades.
Character ownedAtStage(int stage) {
    const int redLevel = stage < 5 ? 0 : stage < 20 ? 1 : 2;
    return {1 + stage / 6, 1 + stage / 5, redLevel, stage < 10 ? 0 : 1};
}

constexpr Character kVeteran{10, 15, 3, 2};

/// POMBLE_SEEDS=20 plays more runs, for tuning.
int seedCount() {
    const char* asked = std::getenv("POMBLE_SEEDS");
    return asked ? std::atoi(asked) : 2;
}

class PlaythroughTest : public GameTest {
protected:
    PlaythroughTest() {
        LevelBook::getInstance()->readJson();
        LevelBook::getInstance()->readLadderJson();
    }

    void begin(const Character& character, int mode, int level, int seed) {
        Player& player = *Player::getInstance();
        player.setGuidID(guide::kFinished);
        player.setRoleId(role::kFirst);
        player.setLevel(character.roleLevel);
        player.setAttributeHP(character.healthLevel);
        player.setAttributeAttack(1);
        player.setAttributeScore(1);

        MyUIHelper::setNewBattleData();
        const RoleInfo& roles = *RoleInfo::getInstance();
        battle().setHeroSettingHP(static_cast<int>(roles.getExtra(role::kFirst, character.roleLevel, "HP")) +
                                  AttributeInfo::getInstance()->getDescribeNum("HP", character.healthLevel));
        battle().setAddScore(roles.getScoreExtra(role::kFirst, character.roleLevel));
        battle().setResultTotal(0);
        battle().setSpropSprite(0);
        battle().setGravityControl(true);
        battle().setBattleMod(mode);
        battle().setBattleLevel(mode == battlemode::kStage ? level : 1);
        battle().setLadderLevel(level);
        battle().setEnemyLevel(level);
        equip(character);

        engine::Random::seed(seed);
        enter(BattleScene::create());
        // Most stages hold no chance, but a later start meets everything that moves in another phase.
        step(seed * 23);
        m_modes.insert(battle().getGameMod());
        m_run = (mode == battlemode::kStage ? "stage"
                 : mode == battlemode::kPvp ? "race"
                                            : "chapter") +
                std::to_string(level) + "-seed" + std::to_string(seed);
    }

    /// Plays until the run is over, the condition holds or the time is up.
    void play(
        float seconds, const std::function<bool()>& done = [] { return false; }) {
        play::Autoplayer player;
        const bool takesShots = std::getenv("POMBLE_SHOTS");
        int frames = 0;
        int damage = 0;
        for (; play::Autoplayer::canPlay() && !done() && frames < toFrames(seconds); ++frames) {
            const int health = battle().getHeroHP();
            player.act();
            step();
            m_modes.insert(battle().getGameMod());
            if (const int lost = health - battle().getHeroHP(); lost > 1) damage += lost;
            if (takesShots && frames % kFramesPerShot == 0)
                shot(m_run + "-" + std::to_string(frames / kStepsPerSecond));
        }
        std::cout << m_run << " stars=" << battle().getLevelStar() << " total=" << battle().getResultTotal()
                  << " seconds=" << frames / kStepsPerSecond << " hp=" << battle().getHeroHP() << " damage=" << damage
                  << " coins=" << battle().getCoinSliver() << " monsters=" << battle().getLimitMonsters()
                  << " collected=" << battle().getLimitRewardStar() << " perfect=" << battle().getLimitPerfect()
                  << " bosses=" << battle().getResultBossTimes() << "\n";
    }

    void winStage(int stage, int seed) {
        begin(ownedAtStage(stage), battlemode::kStage, stage, seed);
        play(200);
        EXPECT_FALSE(BattleScene::running()) << m_run << " is stuck below set " << battle().getDeadPedalIndex();
        EXPECT_TRUE(battle().getLevelWin()) << m_run;
    }

    /// Every game mode that a run of this test has been in.
    std::set<int> m_modes;

private:
    static BattleControl::CardValues valuesOf(int buddy, int level) {
        BattleControl::CardValues values;
        const BuddyInfo& buddies = *BuddyInfo::getInstance();
        for (int skill = 1; level > 0 && skill <= buddies.getSkillNum(buddy); ++skill) {
            values[buddies.getSkillType(buddy, skill)] = buddies.getSkillVar(buddy, level, skill);
        }
        return values;
    }

    static void equip(const Character& character) {
        const int others = character.otherBuddiesLevel;
        battle().setCardVar({{card::kRed, valuesOf(kCommonRed, character.redLevel)},
                             {card::kYellow, valuesOf(kCommonYellow, others)},
                             {card::kBlue, valuesOf(kCommonBlue, others)}});
        const BattleBuddyInfo& cards = *BattleBuddyInfo::getInstance();
        battle().setRedCardName(character.redLevel > 0 ? kCommonRed : 0);
        battle().setYellowCardName(others > 0 ? kCommonYellow : 0);
        battle().setBlueCardName(others > 0 ? kCommonBlue : 0);
        battle().setRedCardID(cards.getBattleBuddyId(battle().getRedCardName()));
        battle().setYellowCardID(cards.getBattleBuddyId(battle().getYellowCardName()));
        battle().setBlueCardID(cards.getBattleBuddyId(battle().getBlueCardName()));
    }

    std::string m_run;
};

class StageTest : public PlaythroughTest, public testing::WithParamInterface<int> {};

TEST_P(StageTest, IsWon) {
    const int stage = GetParam();
    std::vector<int> stars;
    for (int seed = 1; seed <= seedCount(); ++seed) {
        winStage(stage, seed);
        stars.push_back(battle().getLevelStar());
    }
    if (stage == kGatewayStage) {
        EXPECT_THAT(stars, testing::Each(3));
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, StageTest, testing::Range(1, 31), testing::PrintToStringParamName());

TEST_F(PlaythroughTest, StagesAreWonInATallWindowToo) {
    engine::director().setDesignSize({640, 1400}, engine::Fit::kShowAll);
    for (const int stage : {1, 9, 12, 14}) winStage(stage, 1);
}

TEST_F(PlaythroughTest, TheEndlessClimbLeadsThroughEveryChapterAndModeAndBeginsAgain) {
    const auto hasComeRound = [] { return battle().getResultLevelScore3() > 0 && battle().getBossLevel() == 1; };
    constexpr size_t kModeCount = 7;
    constexpr int kTries = 6;
    bool cameRound = false;
    // A run may die in the last chapter, and chance decides what lies behind each black hole.
    for (int seed = 1; seed <= kTries && !(cameRound && m_modes.size() == kModeCount); ++seed) {
        begin(kVeteran, battlemode::kEndless, 1, seed);
        play(1500, hasComeRound);
        EXPECT_TRUE(hasComeRound() || battle().getHeroHP() <= 0) << "stuck below set " << battle().getDeadPedalIndex();
        cameRound |= hasComeRound();
    }
    EXPECT_TRUE(cameRound);
    using namespace gamemode;
    EXPECT_THAT(m_modes, testing::ElementsAre(kWaiting, kClimb, kWall, kMissile, kReward, kPinball, kBoss));
}

TEST_F(PlaythroughTest, ALaterChapterBeginsInItsOwnScenery) {
    for (const auto& [chapter, scenery] : {std::pair{2, 2}, {3, 3}, {4, 1}}) {
        begin(kVeteran, battlemode::kEndless, chapter, 1);
        play(20);
        EXPECT_EQ(battle().getBossLevel(), chapter);
        EXPECT_EQ(battle().getSceneBgMode(), scenery);
    }
}

TEST_F(PlaythroughTest, EveryRaceCourseIsClimbedToWhereItBeginsAgain) {
    for (int course = 109001; course <= 109009; ++course) {
        begin(ownedAtStage(kGatewayStage), battlemode::kPvp, course, 1);
        const auto hasComeRound = [] { return battle().getDeadPedalIndex() == "grid"; };
        play(240, hasComeRound);
        EXPECT_TRUE(hasComeRound()) << course;
    }
}

}  // namespace
