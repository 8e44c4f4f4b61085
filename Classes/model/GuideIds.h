#pragma once

/// The steps of the home tutorial, as Player::getGuidID() holds them. The server stores these numbers, and they only
/// grow along the course, so screens may compare them with < and >.
namespace guide {

// The first minutes
inline constexpr int kTutorialBattle = 1;  ///< The tutorial battle is pending or has just been played.
inline constexpr int kWelcome = 2;

// Stage 1
inline constexpr int kStage1Start = 3;
inline constexpr int kStage1PickMode = 4;
inline constexpr int kStage1PickStage = 5;
inline constexpr int kStage1Fight = 6;
inline constexpr int kStage1Stars = 7;
inline constexpr int kStage1Continue = 11;

// Stage 2
inline constexpr int kStage2Start = 12;
inline constexpr int kStage2PickMode = 13;
inline constexpr int kStage2PickStage = 14;
inline constexpr int kStage2Fight = 15;
inline constexpr int kStage2Stars = 16;
inline constexpr int kStage2Continue = 18;

// Stage 3, after two HP upgrades
inline constexpr int kStage3Start = 19;
inline constexpr int kStage3PickMode = 20;
inline constexpr int kStage3PickStage = 21;
inline constexpr int kPickHp = 22;
inline constexpr int kUpgradeHp1 = 23;
inline constexpr int kUpgradeHp2 = 24;
inline constexpr int kStage3Fight = 25;  ///< A resume point: the upgrades are paid for.
inline constexpr int kStage3Stars = 26;
inline constexpr int kStage3Continue = 33;

// Upgrading the role, and the first task
inline constexpr int kOpenRoles = 34;
inline constexpr int kPickRole = 35;
inline constexpr int kUpgradeRole1 = 36;
inline constexpr int kUpgradeRole2 = 37;
inline constexpr int kUpgradeRole3 = 38;
inline constexpr int kUpgradeRole4 = 39;
inline constexpr int kLeaveRoles = 40;
inline constexpr int kTask1Open = 41;
inline constexpr int kTask1Claim = 42;
inline constexpr int kTask1Close = 43;

// Stage 4, and the second task
inline constexpr int kStage4Start = 44;
inline constexpr int kStage4PickMode = 45;
inline constexpr int kStage4PickStage = 46;
inline constexpr int kStage4Fight = 47;
inline constexpr int kStage4Stars = 48;
inline constexpr int kStage4Continue = 52;
inline constexpr int kTask2Open = 53;
inline constexpr int kTask2Claim = 54;
inline constexpr int kTask2Close = 55;

// The first buddy
inline constexpr int kOpenBuddies = 56;
inline constexpr int kGetBuddy = 57;
inline constexpr int kSummonBuddy = 58;
inline constexpr int kEquipBuddy = 59;  ///< A resume point: the summon is paid for.
inline constexpr int kChooseBuddy = 60;
inline constexpr int kLeaveSummon = 61;
inline constexpr int kLeaveBuddies = 62;

// Stage 5, and the third task
inline constexpr int kStage5Start = 63;
inline constexpr int kStage5PickMode = 64;
inline constexpr int kStage5PickStage = 65;
inline constexpr int kStage5Fight = 66;
inline constexpr int kStage5Stars = 67;
inline constexpr int kStage5Continue = 71;
inline constexpr int kTask3Open = 72;
inline constexpr int kTask3Claim = 73;
inline constexpr int kTask3Close = 74;

// Stage 6, behind the first gate
inline constexpr int kStage6Start = 75;
inline constexpr int kStage6PickMode = 76;
inline constexpr int kStage6PickStage = 77;
inline constexpr int kStage6Unlock = 78;
inline constexpr int kStage6PickUnlocked = 79;  ///< A resume point: the gate is open.
inline constexpr int kStage6Fight = 80;
inline constexpr int kModeUnlockedTip = 81;
inline constexpr int kStage6Continue = 82;

// The endless climb
inline constexpr int kEndlessStart = 83;
inline constexpr int kEndlessPickMode = 84;
inline constexpr int kEndlessPickHelper = 85;
inline constexpr int kEndlessPickChapter = 86;
inline constexpr int kEndlessFight = 87;
inline constexpr int kAddFriend = 88;
inline constexpr int kEndlessContinue = 89;

// The end
inline constexpr int kLastStepShown = 90;  ///< From here on the game no longer holds the player's hand.
inline constexpr int kFinished = 91;

// Outside the sequence
inline constexpr int kThreeStarPicture = -1;  ///< Held for a moment by the stage-won screen.

}  // namespace guide
