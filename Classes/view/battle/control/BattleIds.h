#pragma once

// The numbers by which a run names its modes, cards and shop props. Tables, courses and the server use the same values.

/// The way the hero moves at the moment: BattleControl's GameMod.
namespace gamemode {
enum : int {
    kWaiting = 101,  ///< for the first tap
    kClimb = 102,
    kWall = 103,  ///< leaping between the side walls
    kMissile = 104,
    kReward = 105,
    kPinball = 106,        ///< bouncing between tilt springs
    kMonsterReward = 107,  ///< changeGameMode() stores it as kReward
    kBoss = 108,
};

/// The modes in which the hero hops from ladder to ladder, loses HP with time and may use cards.
constexpr bool isClimbing(int mode) {
    return mode == kClimb || mode == kBoss;
}
}  // namespace gamemode

/// The kind of run: BattleControl's BattleMod.
namespace battlemode {
enum : int {
    kEndless = 0,  ///< also the tutorial battle
    kStage = 1,
    kPvp = 2,
};
}  // namespace battlemode

/// What a stage's stars are given for: BattleControl's BattleType.
namespace stagegoal {
enum : int {
    kScore = 1,
    kRewardStars = 2,
    kPerfects = 3,
    kScoreToo = 4,  ///< rated like kScore
    kTime = 5,
    kMonsters = 6,
    kFinish = 7,  ///< always three stars
};
}  // namespace stagegoal

/// How a PvP match ended: BattleControl's EndType.
namespace pvpend {
enum : int { kReported = -1, kNone = 0, kTimeUp = 1, kDied = 2, kRivalOut = 3, kKnockedOut = 4 };
}  // namespace pvpend

/// Battle ids of the buddy cards, and the keys of their values.
namespace card {
enum : int {
    kRedScan = 5001,
    kRedScanToo = 5002,
    kRedFireBall = 5006,
    kRedFastBeam = 5012,
    kRedBeam = 5015,
    kRedSlowBeam = 5018,
    kRedKillAll = 5019,
    kRedSun = 5020,
    kRedSword = 5021,
    kRedSwordToo = 5022,
    kRedBigGun = 5023,
    kRedBigGunToo = 5024,

    kYellowSprint = 5102,
    kYellowSprintToo = 5103,
    kYellowShieldSprint = 5104,
    kYellowMagnetSprint = 5105,
    kYellowBigSprint = 5106,
    kYellowScoreSprint = 5107,
    kYellowMagnetSprintToo = 5108,

    kBlueFalldown = 5201,
    kBlueGold = 5202,
    kBlueShieldUp = 5203,
    kBlueRevive = 5204,
    kBlueGiant = 5208,
    kBlueBigMagnet = 5209,
    kBlueSilverToGold = 5210,
    kBlueStarToHP = 5211,
    kBlueFireworks = 5212,
    kBlue27 = 5227,
    kBlue28 = 5228,
    kBlue33 = 5233,
};

/// Each colour has a block of a hundred ids.
enum : int { kRedBlock = 5000, kYellowBlock = 5100, kBlueBlock = 5200, kLastId = 5998 };

constexpr bool isYellow(int id) {
    return id >= kYellowBlock && id < kBlueBlock;
}
constexpr bool isBlue(int id) {
    return id >= kBlueBlock && id <= kBlue33;
}

inline constexpr char kRed[] = "Red";
inline constexpr char kYellow[] = "Yellow";
inline constexpr char kBlue[] = "Blue";
inline constexpr char kGreen[] = "Green";  ///< the helping friend's card

inline constexpr char kId[] = "id";
inline constexpr char kLevel[] = "level";
inline constexpr char kTime[] = "time";
inline constexpr char kPercent[] = "percent";
inline constexpr char kDamage[] = "damage";
}  // namespace card

/// Items bought before a run. Each kind but the shield comes in four strengths with consecutive ids.
namespace shopprop {
enum : int {
    kNone = -1,
    kFreeSprint = 6000,
    kFirstSprint = 6001,
    kFirstDeathSprint = 6005,
    kFirstScoreBonus = 6009,
    kFirstGoldBonus = 6013,
    kSuperShield = 6017,
};
constexpr int kStrengths = 4;

/// Whether `id` is one of the strengths of the kind that begins at `first`.
constexpr bool isOfKind(int id, int first) {
    return id >= first && id < first + kStrengths;
}
}  // namespace shopprop

/// What BattleControl::beAtteck() takes besides the tag of a monster or missile.
namespace attacker {
enum : int { kFall = -1, kDrain = -3 };
}  // namespace attacker

/// Bits of the bodies' category, collision and contact-test masks.
namespace category {
enum : unsigned {
    kNone = 0,
    kHero = 1,
    kSurface = 2,  ///< what the hero lands on
    kMonster = 4,  ///< also falling missiles and meteors
    kCardAttack = 8,
    kProp = 16,  ///< also wall blocks and markers
    kProjectile = 32,
    kBoundary = 64,
    kBoss = 128,
    kAll = 255,
};
}  // namespace category

/// The timers of a run count frames.
constexpr int kFramesPerSecond = 60;
constexpr int toFrames(float seconds) {
    return static_cast<int>(seconds * kFramesPerSecond);
}

/// Missiles fall, and the hero dodges, in this many lanes.
constexpr int kMissileLaneCount = 5;
constexpr int kMiddleLane = kMissileLaneCount / 2;

/// The sceneries of a climb are numbered from 1.
constexpr int kSceneryCount = 3;

/// The bonus meter counts in percent.
constexpr int kFullBonusMeter = 100;
