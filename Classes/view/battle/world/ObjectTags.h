#pragma once

#include "view/battle/control/BattleIds.h"

/// The node tag of everything that the hero, a missile or a card attack can meet in a run. The tag
/// names the node's kind; bodies, motions, contacts and pickups are all chosen by it.
namespace tag {

constexpr int kNone = -1;
constexpr int kBoundary = -2;
/// A node that was collected, killed or broken. Nothing reacts to it any more.
constexpr int kSpent = -21;
constexpr int kHero = 10000;

// Ladders that the hero lands on ("pedals").
constexpr int kLadderShort = 1000;
constexpr int kLadderLong = 1001;
constexpr int kLadderMedium = 1002;
constexpr int kLadderFriends = 1003;
constexpr int kLadderBlinking = 1010;
constexpr int kLadderHideOn1Off1 = 1011;
constexpr int kLadderHideOn2Off1 = 1012;
constexpr int kLadderHideOn3Off1 = 1013;
constexpr int kLadderHideOn2Off2 = 1014;
constexpr int kLadderHideOff2On2 = 1015;
constexpr int kLadderSideways = 1020;
constexpr int kLadderLeftSlow = 1021;
constexpr int kLadderLeftMedium = 1022;
constexpr int kLadderLeftFast = 1023;
constexpr int kLadderRightSlow = 1024;
constexpr int kLadderRightMedium = 1025;
constexpr int kLadderRightFast = 1026;
constexpr int kLadderVertical = 1030;
constexpr int kLadderUpMedium = 1031;
constexpr int kLadderDownMedium = 1032;
constexpr int kLadderUpSlow = 1033;
constexpr int kLadderDownSlow = 1034;
constexpr int kLadderUpFast = 1035;
constexpr int kLadderDownFast = 1036;
constexpr int kLadderOnceMedium = 1040;
constexpr int kLadderOnceShort = 1041;
constexpr int kLadderBroken = 1050;
constexpr int kLadderBrokenMoving = 1052;
constexpr int kLadderRandomNudge = 1070;
constexpr int kLadderRandomLeft = 1071;
constexpr int kLadderRandomRight = 1072;
constexpr int kLadderRandomSlow = 1073;
constexpr int kLadderRandomMedium = 1074;
constexpr int kLadderRandomFast = 1075;
constexpr int kLadderRandomAny = 1076;
constexpr int kLadderWeaken = 1090;

// Tilt springs, named after the direction in which they throw the hero.
constexpr int kSpringRightUp = 1103;
constexpr int kSpringLeftUp = 1104;
constexpr int kSpringRightDown = 1105;
constexpr int kSpringLeftDown = 1106;
constexpr int kSpringUp = 1107;
constexpr int kSpringExit = 1108;

constexpr int kWallFlatMedium = 1201;
constexpr int kWallFlatLong = 1202;
constexpr int kWallUprightMedium = 1203;
constexpr int kWallUprightLong = 1204;

// Props and thrown objects.
constexpr int kTrampoline = 2001;
constexpr int kStar = 2003;
constexpr int kMagnet = 2006;
constexpr int kShield = 2007;
constexpr int kGold = 2008;
constexpr int kSilver = 2010;
constexpr int kGem = 2012;
constexpr int kReverse = 2020;
constexpr int kCardForbid = 2021;
constexpr int kPlaymate = 2025;
constexpr int kPlaymateLast = 2028;
constexpr int kStoneRed = 2031;
constexpr int kStoneGreen = 2032;
constexpr int kStoneBlue = 2033;
constexpr int kStoneYellow = 2034;
constexpr int kBlackHole = 2040;
constexpr int kFriendMarker = 2050;
constexpr int kBombCoin = 2107;
/// A missile, rock, meteor or laser column.
constexpr int kProjectile = 2109;
constexpr int kSeaBottom = 2111;
constexpr int kMedicine = 2333;
constexpr int kMedicineSmall = 2334;
constexpr int kStageEnd = 2998;

// Pickups that a magnet is pulling in.
constexpr int kPulledBombCoin = 555;
constexpr int kPulledStar = 556;
/// Carries its value in a GoldNum.
constexpr int kPulledPickup = 2108;
/// A child of a holder that no magnet moves.
constexpr int kNeverPulled = 1111111;

// Hazards, monsters and bosses.
constexpr int kThornBall = 3009;
constexpr int kLaser = 3010;
constexpr int kSeaSnakeBig = 3011;
constexpr int kSeaSnakeNormal = 3012;
constexpr int kSeaSnakeSmall = 3013;
constexpr int kFlyerBig = 3014;
constexpr int kFlyerNormal = 3015;
constexpr int kFlyerSmall = 3016;
constexpr int kPiranhaBig = 3017;
constexpr int kPiranhaNormal = 3018;
constexpr int kPiranhaSmall = 3019;
constexpr int kBonusMonsterSmall = 3020;
constexpr int kBonusMonsterNormal = 3021;
constexpr int kBonusMonsterBig = 3022;
constexpr int kBossDeer = 3101;
/// Only the skeleton cache uses this; the mecha of a boss fight is tagged kBossFiend.
constexpr int kBossMecha = 3102;
constexpr int kBossFiend = 3103;
constexpr int kThornBallUp = 3210;
constexpr int kThornBallDown = 3211;
constexpr int kThornBallLeft = 3212;
constexpr int kThornBallRight = 3213;

// The ends of the ranges that tags are sorted by. Not every tag inside them is in use.
constexpr int kLadderLast = 1998;
constexpr int kCoinLast = 2017;
constexpr int kStoneLast = 2038;
constexpr int kPropLast = 2999;
constexpr int kMonsterFirst = 3001;
constexpr int kMonsterLast = 3998;

/// Added to the tag of a pickup that has no body and waits for the hero to come near.
constexpr int kWaitingOffset = 100000;

constexpr bool within(int t, int first, int last) {
    return t >= first && t <= last;
}

constexpr bool isWaiting(int t) {
    return t > kWaitingOffset;
}
constexpr int waiting(int t) {
    return t + kWaitingOffset;
}
/// The object tag behind a node's tag, whether or not it is a waiting pickup.
constexpr int base(int t) {
    return isWaiting(t) ? t - kWaitingOffset : t;
}

/// Pedals, springs and walls.
constexpr bool isLadder(int t) {
    return within(t, kLadderShort, kLadderLast);
}
constexpr bool isPedal(int t) {
    return within(t, kLadderShort, kLadderWeaken);
}
constexpr bool isBrokenLadder(int t) {
    return t == kLadderBroken || t == kLadderBrokenMoving;
}
constexpr bool isRandomLadder(int t) {
    return within(t, kLadderRandomLeft, kLadderRandomAny);
}
constexpr bool isSpring(int t) {
    return within(t, kSpringRightUp, kSpringExit);
}
constexpr bool isWall(int t) {
    return within(t, kWallFlatMedium, kWallUprightLong);
}

/// Gold, silver, gems and the spare coin tags between them.
constexpr bool isCoin(int t) {
    return within(t, kGold, kCoinLast);
}
/// The coins and the tag after them, as sets and card attacks test it.
constexpr bool isInCoinRange(int t) {
    return within(t, kGold, kCoinLast + 1);
}
constexpr bool isPlaymate(int t) {
    return within(t, kPlaymate, kPlaymateLast);
}
/// The four soulstones and the stones that belong to no card.
constexpr bool isStone(int t) {
    return within(t, kStoneRed, kStoneLast);
}

/// Everything that hurts on touch, hazards and bosses included.
constexpr bool isMonster(int t) {
    return within(t, kMonsterFirst, kMonsterLast);
}
/// The monster range with its two end values, as skills and contacts test it.
constexpr bool isInMonsterRange(int t) {
    return within(t, kMonsterFirst - 1, kMonsterLast + 1);
}
constexpr bool isBoss(int t) {
    return within(t, kBossDeer, kBossFiend);
}
constexpr bool isBonusMonster(int t) {
    return within(t, kBonusMonsterSmall, kBonusMonsterBig);
}
constexpr bool isMovingThornBall(int t) {
    return within(t, kThornBallUp, kThornBallRight);
}
/// Not even a card attack destroys these.
constexpr bool isIndestructible(int t) {
    return t == kThornBall || t == kLaser;
}
/// Thorn balls and lasers: the hero can neither stomp nor kill them.
constexpr bool isHazard(int t) {
    return isIndestructible(t) || isMovingThornBall(t);
}

/// The hero's body, or its role id when a card collects on its behalf.
constexpr bool isHeroStriker(int t) {
    return t >= kHero;
}
constexpr bool isCardAttack(int t) {
    return within(t, card::kRedScan, card::kLastId);
}

}  // namespace tag
