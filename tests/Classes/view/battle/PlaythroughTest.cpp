// The autoplayer plays the shipped courses on the real battle.

#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <set>

#include "engine/core/Random.h"
#include "model/GuideIds.h"
#include "model/ListItems.h"
#include "model/Player.h"
#include "network/HttpHelper.h"
#include "tests/support/GameTest.h"
#include "tools/play/autoplay/Autoplayer.h"
#include "util/BuddyInfo.h"
#include "view/battle/BattleScene.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/world/LevelBook.h"
#include "view/home/entry/BattleSetup.h"

namespace {

constexpr int kCommonRed = 5008;
constexpr int kCommonYellow = 5001;
constexpr int kCommonBlue = 5009;
constexpr int kFramesPerShot = 3 * kFramesPerSecond;
/// Three stars here open the endless climb.
constexpr int kGatewayStage = 6;

struct Buddy {
    // An ID of 0 stands for no buddy.
    int id = 0;
    int level = 1;
};

/// What a player owns.
struct Character {
    int roleId;
    int roleLevel;
    int healthLevel;
    Buddy red{};
    Buddy yellow{};
    Buddy blue{};
};

/// A thrifty player: the first role, the commonest buddies, and a few cheap upgrades.
Character ownedAtStage(int stage) {
    // Whole-number division raises the levels in steps: at stage 12 both are 3, with a red and a
    // yellow buddy of level 1 and no blue one yet.
    Character character{role::kFirst, 1 + stage / 6, 1 + stage / 5};
    if (stage >= 5) character.red = {kCommonRed, stage < 20 ? 1 : 2};
    if (stage >= 10) character.yellow = {kCommonYellow};
    if (stage >= 15) character.blue = {kCommonBlue};
    return character;
}

constexpr Character kVeteran{role::kFirst, 10, 15, {kCommonRed, 3}, {kCommonYellow, 2}, {kCommonBlue, 2}};

// Turns the shared player into this character, past the tutorial and steering by tilt. Buddies are
// added to the list, then chosen by their marks.
void becomePlayerWith(const Character& character) {
    Player& player = *Player::getInstance();
    player.setGuidID(guide::kFinished);
    player.setPlaymode(play_mode::kTilt);
    player.setSensitivity(2);
    player.setRoleId(character.roleId);
    player.setLevel(character.roleLevel);
    player.setAttributeHP(character.healthLevel);
    player.setAttributeAttack(1);
    player.setAttributeScore(1);
    const auto own = [&player](const Buddy& buddy) {
        if (buddy.id == 0) return 0;
        const auto card = BuddyListItem::create();
        card->buddyid = buddy.id;
        card->level = buddy.level;
        player.getBuddyList().push_back(card);
        // The mark is the buddy's place in the list, counted from 1, and 0 means that none is
        // chosen. In an empty list the veteran's three get 1, 2 and 3. Nothing here clears the
        // list, so a later call counts on from its present size.
        return card->mark = static_cast<int>(player.getBuddyList().size());
    };
    player.setBuddyRedMark(own(character.red));
    player.setBuddyYellowMark(own(character.yellow));
    player.setBuddyBlueMark(own(character.blue));
}

/// POMBLE_SEEDS=20 plays more runs, for tuning.
int seedCount() {
    const char* asked = std::getenv("POMBLE_SEEDS");
    // Two runs are played when the variable is not set; text that does not start with a number
    // counts as 0.
    return asked ? std::atoi(asked) : 2;
}

class PlaythroughTest : public GameTest {
protected:
    PlaythroughTest() {
        // The result screens report each run; nobody is to hear it.
        HttpHelper::setServerAddress("127.0.0.1:1");
        // The course tables are read here, once for each test, because the methods that begin a
        // run do not read them.
        LevelBook::getInstance()->readJson();
        LevelBook::getInstance()->readLadderJson();
    }

    // The seed acts twice: it sets the random numbers, and it delays the start by 23 steps for
    // seed 1 and 46 for seed 2.
    void beginStage(int stage, int seed) {
        prepare(ownedAtStage(stage), "stage", stage, seed);
        battlesetup::forStage();
        battlesetup::enterStage(stage);
        // Most stages hold no chance, but a later start meets everything that moves in another phase.
        step(seed * 23);
    }

    // Here the seed sets only the random numbers; the start comes after a single step.
    void beginChapter(const Character& character, int chapter, int seed, int helper = battlesetup::kNoHelpCard) {
        prepare(character, "chapter", chapter, seed);
        battlesetup::forChapter(chapter, helper);
        battlesetup::enterChapter(chapter);
        step();
    }

    /// Alone, without the link to a rival.
    void beginRace(int course) {
        // Uses the character of stage 6, with role and health at level 2 and a red buddy of level
        // 1.
        prepare(ownedAtStage(kGatewayStage), "race", course, 1);
        battlesetup::forRace();
        // The mode and the course must be set before the scene is created below; the course
        // travels as the enemy's level.
        battle().setBattleMod(battlemode::kPvp);
        battle().setEnemyLevel(course);
        enter(BattleScene::create());
    }

    /// Plays until the run is over, the condition holds or the time is up.
    void play(
        float seconds, const std::function<bool()>& done = [] { return false; }) {
        play::Autoplayer player(m_skill);
        const bool takesShots = std::getenv("POMBLE_SHOTS");
        int frames = 0;
        int damage = 0;
        // Three things end the loop: a run that can no longer be played, the caller's condition,
        // or the frame limit. It does not say which, so callers check the scene or their condition
        // afterwards.
        for (; play::Autoplayer::canPlay() && !done() && frames < toFrames(seconds); ++frames) {
            const int health = battle().getHeroHP();
            // The mode is noted before the step, so one that first appears in the very last step
            // is not recorded.
            m_modes.insert(battle().getGameMod());
            player.act();
            step();
            // Compares the health around one step. A drop from 100 to 50 adds 50, while a loss of
            // exactly 1 and a gain are left out.
            if (const int lost = health - battle().getHeroHP(); lost > 1) damage += lost;
            if (takesShots && frames % kFramesPerShot == 0)
                shot(m_run + "-" + std::to_string(frames / kStepsPerSecond));
        }
        std::cout << m_run << " stars=" << battle().getLevelStar() << " total=" << battle().getResultTotal()
                  << " seconds=" << frames / kStepsPerSecond << " hp=" << battle().getHeroHP() << " damage=" << damage
                  << " coins=" << battle().getCoinSliver() << " monsters=" << battle().getLimitMonsters()
                  << " collected=" << battle().getLimitRewardStar() << " perfect=" << battle().getLimitPerfect()
                  << " bosses=" << battle().getResultBossTimes() << " won=" << battle().getLevelWin()
                  << " set=" << battle().getDeadPedalIndex() << "\n";
    }

    // Tells two failures apart: a battle scene still running after 200 seconds means the player is
    // stuck, while one that has ended must have been won.
    void winStage(int stage, int seed) {
        beginStage(stage, seed);
        play(200);
        EXPECT_FALSE(BattleScene::running()) << m_run << " is stuck below set " << battle().getDeadPedalIndex();
        EXPECT_TRUE(battle().getLevelWin()) << m_run;
        EXPECT_EQ(reportedMissing(), "") << m_run;
    }

    // A test may change this before play(), which gives it to each new autoplayer.
    play::Autoplayer::Skill m_skill = play::Autoplayer::Skill::kExpert;
    /// Every game mode that a run of this test has been in.
    std::set<int> m_modes;

private:
    void prepare(const Character& character, const std::string& kind, int level, int seed) {
        // Leaves the last battle for an empty scene before the player changes, so no running
        // battle sees the new values.
        enter(engine::Scene::create());
        becomePlayerWith(character);
        // Seeded after the change of scene, so that numbers drawn while leaving do not shift the
        // new run.
        engine::Random::seed(seed);
        m_run = kind + std::to_string(level) + "-seed" + std::to_string(seed);
    }

    std::string m_run;
};

class StageTest : public PlaythroughTest, public testing::WithParamInterface<int> {};

TEST_P(StageTest, IsWonAndCanGiveThreeStars) {
    const int stage = GetParam();
    std::vector<int> stars;
    for (int seed = 1; seed <= seedCount(); ++seed) {
        winStage(stage, seed);
        stars.push_back(battle().getLevelStar());
        // A set holds a mode at most once, so count() gives 1 if a boss appeared and 0 otherwise.
        // The modes of earlier seeds stay in the set, which fits because the stage is the same.
        EXPECT_EQ(battle().getResultBossTimes(), m_modes.count(gamemode::kBoss)) << "a boss is beaten, not outrun";
    }
    // The gateway stage needs three stars with each seed, any other stage with at least one. With
    // two seeds, 2 and 3 stars are enough for stage 7 but not for stage 6.
    EXPECT_THAT(stars, testing::Contains(3).Times(testing::Ge(stage == kGatewayStage ? seedCount() : 1)));
}

/// A stage of the tutorial is won within a few tries, and any other with patience.
TEST_P(StageTest, IsWonWithAHumanHandicap) {
    const int stage = GetParam();
    const int tries = stage <= kGatewayStage ? 2 : 8;
    m_skill = play::Autoplayer::Skill::kHuman;
    int wins = 0;
    // Plays the asked number of seeds in any case, and goes on only while there is no win. By
    // default stage 6 gets two runs, and stage 20 gets two and then up to six more.
    for (int seed = 1; seed <= seedCount() || (wins == 0 && seed <= tries); ++seed) {
        beginStage(stage, seed);
        play(300);
        wins += !BattleScene::running() && battle().getLevelWin();
    }
    EXPECT_GT(wins, 0);
}

// The end of the range is left out, so the stages are 1 to 30.
INSTANTIATE_TEST_SUITE_P(Shipped, StageTest, testing::Range(1, 31), testing::PrintToStringParamName());

TEST_F(PlaythroughTest, StagesAreWonInATallWindowToo) {
    engine::director().setDesignSize({640, 1400}, engine::Fit::kShowAll);
    for (const int stage : {1, 9, 12, 14}) winStage(stage, 1);
}

TEST_F(PlaythroughTest, TheEndlessClimbLeadsThroughEveryChapterAndModeAndBeginsAgain) {
    // The climb also starts at boss level 1, so the level alone proves nothing; a score for the
    // third level shows that the run has been further and come back.
    const auto hasComeRound = [] { return battle().getResultLevelScore3() > 0 && battle().getBossLevel() == 1; };
    constexpr size_t kModeCount = 7;
    constexpr int kTries = 6;
    bool cameRound = false;
    // A run may die in the last chapter, and chance decides what lies behind each black hole.
    for (int seed = 1; seed <= kTries && !(cameRound && m_modes.size() == kModeCount); ++seed) {
        beginChapter(kVeteran, 1, seed);
        play(1500, hasComeRound);
        // A run that did not come round must have ended in death; a living hero here made no way
        // within the time.
        EXPECT_TRUE(hasComeRound() || battle().getHeroHP() <= 0) << "stuck below set " << battle().getDeadPedalIndex();
        cameRound |= hasComeRound();
    }
    EXPECT_TRUE(cameRound);
    EXPECT_EQ(reportedMissing(), "");
    using namespace gamemode;
    // The set is sorted, so the modes are listed in rising order, and a mode not named here would
    // fail the test.
    EXPECT_THAT(m_modes, testing::ElementsAre(kWaiting, kClimb, kWall, kMissile, kReward, kPinball, kBoss));
}

TEST_F(PlaythroughTest, ALaterChapterBeginsInItsOwnScenery) {
    // Each pair is a chapter and its scenery; chapter 4 shows scenery 1.
    for (const auto& [chapter, scenery] : {std::pair{2, 2}, {3, 3}, {4, 1}}) {
        beginChapter(kVeteran, chapter, 1);
        play(20);
        EXPECT_EQ(battle().getBossLevel(), chapter);
        EXPECT_EQ(battle().getSceneBgMode(), scenery);
    }
}

/// The autoplayer never tries what a slip of the hand does, in the middle of a flight, a card or a chain of springs.
TEST_F(PlaythroughTest, AClumsyPlayerIsNeverLeftHanging) {
    constexpr int kRuns = 10;
    constexpr int kLongestHalt = 20 * kFramesPerSecond;
    std::map<int, std::vector<int>> ofColour;
    for (const int id : BuddyInfo::getInstance()->getHandbook())
        ofColour[BuddyInfo::getInstance()->getColor(id)].push_back(id);
    // Keeps its default seed, so the slips are the same each time the test is run.
    std::minstd_rand chance;
    for (int run = 0; run < kRuns; ++run) {
        const auto buddy = [&](int colour, int skip = 0) {
            // Goes round the buddies of one colour as the runs go on. The colour must have at
            // least one buddy, since its count is the divisor.
            return Buddy{ofColour[colour][(run + skip) % ofColour[colour].size()]};
        };
        // Run 5 takes the second role and chapter 2, and its help card is blue's counterpart at
        // colour 3. The skip of 1 picks the buddy after the one already owned in that colour, if
        // there is more than one.
        beginChapter({role::kFirst + run % 4, 10, 30, buddy(1), buddy(2), buddy(3)}, 1 + run % 4, run,
                     buddy(2 + run % 2, 1).id);
        play::Autoplayer player;
        float slip = 0;
        for (int frame = 0, halt = 0; frame < toFrames(150) && play::Autoplayer::canPlay(); ++frame) {
            const float height = battle().getCurrentHeight();
            player.act();
            if (frame % kFramesPerSecond == 0)
                slip = chance() % 5 == 0 ? static_cast<float>(chance() % 11) / 20 - 0.25f : 0;
            // Comes after act(), so the slip replaces the tilt that the autoplayer has chosen. It
            // lasts a second and lies between -0.25 and 0.25 in steps of 0.05; a draw of 5 gives 0
            // and so no slip.
            if (slip != 0) engine::director().setTilt({slip, 0});
            step();
            // Counts frames in a row without a gain in height, and any gain sets it back; 20
            // seconds of them count as hanging.
            halt = battle().getCurrentHeight() > height ? 0 : halt + 1;
            ASSERT_LT(halt, kLongestHalt) << "run " << run << ", below set " << battle().getDeadPedalIndex();
        }
    }
}

TEST_F(PlaythroughTest, EveryRaceCourseIsClimbedToWhereItBeginsAgain) {
    for (int course = 109001; course <= 109009; ++course) {
        beginRace(course);
        // Reaching the set named "grid" is taken as the sign that the course has come to its
        // repeating part.
        const auto hasComeRound = [] { return battle().getDeadPedalIndex() == "grid"; };
        play(240, hasComeRound);
        EXPECT_TRUE(hasComeRound()) << course;
    }
}

}  // namespace
