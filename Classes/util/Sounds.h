/*
 * Gathers the audio file names as compile-time strings, so that callers name a constant instead of
 * repeating the text. There are single constants for music, menus and runs, a table with one row
 * of voices per role, and an array that collects the run's effects. The array lists the constants
 * by name, so a new run effect has to be added in both places.
 */
#pragma once

#include <array>

/// The names of all sound files, for GameSound.
namespace sound {

// Music
inline constexpr const char* kMusicHome = "BG_LAYER_NORMAL.mp3";
inline constexpr const char* kMusicInGame = "BG_LAYER_INGAME.mp3";
inline constexpr const char* kMusicReward = "BG_LAYER_REWARD.mp3";
// This name lacks the LAYER part that the other music files have, so the names cannot be built
// from one prefix.
inline constexpr const char* kMusicBoss = "BG_BOSS.mp3";

// Menus
inline constexpr const char* kButtonClick = "EFF_NORMAL_BUTTON_CLICK.mp3";
// Neither the menu sounds nor the music are in kRunEffects, so code that walks that array does not
// meet them.
inline constexpr const char* kCloseClick = "EFF_CLOSE_BUTTON_CLICK.mp3";
inline constexpr const char* kChangePage = "EFF_CHANGE_PAGE.mp3";
inline constexpr const char* kGoalUp = "EFF_GOAL_UP.mp3";
inline constexpr const char* kLevelUp = "EFF_LEVEL_UP.mp3";
inline constexpr const char* kNewRecord = "EFF_NEW_RECORD.mp3";
inline constexpr const char* kRandomItem = "EFF_RANDOM_ITEM.mp3";
inline constexpr const char* kRankUp = "EFF_RANK_UP.mp3";
inline constexpr const char* kStartGame = "EFF_START_GAME.mp3";
inline constexpr const char* kSummonBuddy = "EFF_SUMMON_BUDDY.mp3";

// A run
inline constexpr const char* kBeam = "EFF_BEAM.mp3";
// Each constant from kBeam to kWind also stands in kRunEffects, 29 in all.
inline constexpr const char* kBlackHole = "EFF_BLACK_HOLE.mp3";
inline constexpr const char* kBlade = "EFF_BLADE.mp3";
inline constexpr const char* kBlink = "EFF_BLINK.mp3";
inline constexpr const char* kBreakLadder = "EFF_BREAK_LADDER.mp3";
inline constexpr const char* kBubbleShield = "EFF_BUBBLE_SHIELD.mp3";
// Spelled with one d in the constant and in the file name, unlike kSummonBuddy; the string has to
// match the file.
inline constexpr const char* kBudyAttack = "EFF_BUDY_ATTACK.mp3";
inline constexpr const char* kDirectR = "EFF_DIRECT_R.mp3";
inline constexpr const char* kGem = "EFF_GEM.mp3";
inline constexpr const char* kGold = "EFF_GOLD.mp3";
inline constexpr const char* kHp = "EFF_HP.mp3";
inline constexpr const char* kMagnet = "EFF_MAGNET.mp3";
inline constexpr const char* kMissile = "EFF_MISSILE.mp3";
inline constexpr const char* kMonsterAppear = "EFF_MONSTER_APPEAR.mp3";
inline constexpr const char* kMonsterKill = "EFF_MONSTER_KILL.mp3";
inline constexpr const char* kPinball = "EFF_PINBALL.mp3";
inline constexpr const char* kRock = "EFF_ROCK.mp3";
inline constexpr const char* kScoreStar = "EFF_SCORE_STAR.mp3";
inline constexpr const char* kSeabottom = "EFF_SEABOTTOM.mp3";
inline constexpr const char* kSecondJump = "EFF_SECOND_JUMP.mp3";
// kShield and kBubbleShield name two different files, and both are in kRunEffects.
inline constexpr const char* kShield = "EFF_SHIELD.mp3";
inline constexpr const char* kSilver = "EFF_SILVER.mp3";
inline constexpr const char* kSingleTreadLadder = "EFF_SINGLE_TREAD_LADDER.mp3";
inline constexpr const char* kSprite = "EFF_SPRITE.mp3";
inline constexpr const char* kStone = "EFF_STONE.mp3";
inline constexpr const char* kTouched = "EFF_TOUCHED.mp3";
inline constexpr const char* kTrampoline = "EFF_TRAMPOLINE.mp3";
inline constexpr const char* kUp = "EFF_UP.mp3";
inline constexpr const char* kWind = "EFF_WIND.mp3";

/// The voices of one role; each occasion has two.
struct RoleVoices {
    // The rows of kRoleVoices fill these six fields by position, and all have the same type, so a
    // changed order here would still compile and play the wrong voice. In the third row, for
    // example, the fourth string, "EFF_C3_DEATH_2.mp3", becomes death2.
    const char* clickA;
    const char* clickB;
    const char* death1;
    const char* death2;
    // A row with fewer than six strings would still compile and leave the last fields null.
    const char* reward1;
    const char* reward2;
};

/// In the order of the role ids; GameSound::voicesOf() picks the row.
inline constexpr std::array<RoleVoices, 4> kRoleVoices{{
    {"EFF_ROLE_10001_CLICK_A.mp3", "EFF_ROLE_10001_CLICK_B.mp3", "EFF_C1_DEATH_1.mp3", "EFF_C1_DEATH_2.mp3",
     "EFF_C1_REWARD_1.mp3", "EFF_C1_REWARD_2.mp3"},
    {"EFF_ROLE_10002_CLICK_A.mp3", "EFF_ROLE_10002_CLICK_B.mp3", "EFF_C2_DEATH_1.mp3", "EFF_C2_DEATH_2.mp3",
     "EFF_C2_REWARD_1.mp3", "EFF_C2_REWARD_2.mp3"},
    {"EFF_ROLE_10003_CLICK_A.mp3", "EFF_ROLE_10003_CLICK_B.mp3", "EFF_C3_DEATH_1.mp3", "EFF_C3_DEATH_2.mp3",
     "EFF_C3_REWARD_1.mp3", "EFF_C3_REWARD_2.mp3"},
    {"EFF_ROLE_10004_CLICK_A.mp3", "EFF_ROLE_10004_CLICK_B.mp3", "EFF_C4_DEATH_1.mp3", "EFF_C4_DEATH_2.mp3",
     "EFF_C4_REWARD_1.mp3", "EFF_C4_REWARD_2.mp3"},
}};

/// Follows the fourth role's click voice A.
inline constexpr const char* kFourthRoleEncore = "EFF_ROLE_10004_CLICK_A_2.mp3";

/// What is heard in a run, apart from the heroes' voices.
inline constexpr std::array kRunEffects{
    kBeam,  kBlackHole, kBlade,      kBlink,      kBreakLadder, kBubbleShield,  kBudyAttack,        kDirectR,
    kGem,   kGold,      kHp,         kMagnet,     kMissile,     kMonsterAppear, kMonsterKill,       kPinball,
    kRock,  kScoreStar, kSeabottom,  kSecondJump, kShield,      kSilver,        kSingleTreadLadder, kSprite,
    kStone, kTouched,   kTrampoline, kUp,         kWind};

}  // namespace sound
