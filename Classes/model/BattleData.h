#pragma once

#include "engine/core/Property.h"
#include "tool/Singleton.h"

/// The part of BattleData that reset() takes back to the values given here.
class BattleDefaults {
public:
    // The hero's jump, in design pixels and seconds; negative is down or left
    PROPERTY(float, Gravity, -2000);
    PROPERTY(float, JumpUpSpeed, 1170);
    PROPERTY(float, JumpUpSuspendSpeed, 99999);
    PROPERTY(float, JumpDownSpeed, -100);
    PROPERTY(float, JumpDownSuspendSpeed, -10);
    PROPERTY(float, TouchMoveSpeed, 500);
    PROPERTY(float, RightUpSpeedX, 1000);
    PROPERTY(float, RightUpSpeedY, 1000);
    PROPERTY(float, LeftUpSpeedX, -1000);
    PROPERTY(float, LeftUpSpeedY, 1000);
    PROPERTY(float, RightDownSpeedX, 1000);
    PROPERTY(float, RightDownSpeedY, -1000);
    PROPERTY(float, LeftDownSpeedX, -1000);
    PROPERTY(float, LeftDownSpeedY, -1000);
    PROPERTY(float, WeakBounceSpeed, 500);
    PROPERTY(float, TestLevel, 50001);
    PROPERTY(float, JumpAgain1Speed, 1000);
    PROPERTY(float, JumpAgain2Speed, 1000);
    PROPERTY(float, JumpSuspendSpeed, 500);

    // Counters and flags of a run
    PROPERTY(int, Score);
    PROPERTY(int, Gold);
    PROPERTY(int, Hp);
    PROPERTY(int, Star);
    PROPERTY(int, Prop1);
    PROPERTY(int, Prop2);
    PROPERTY(int, Prop3);
    PROPERTY(int, Prop4);
    PROPERTY(int, PropRandom);
    PROPERTY(int, HelperPlayerId);
    PROPERTY(int, RoleLevel);
    PROPERTY(int, MonsterScore);
    PROPERTY(int, MonsterKilledNum);
    PROPERTY(int, ReviveTimes);
    PROPERTY(bool, IsBreak);
    PROPERTY(bool, IsRealDie);

    // Bonuses
    PROPERTY(float, RoleScore);
    PROPERTY(float, EffectRandomProp);
    PROPERTY(float, EffectRole);
    PROPERTY(float, GoldAddRandomProp);
    PROPERTY(float, GoldAddRole);
    PROPERTY(float, GoldAddActivity);
    PROPERTY(float, GoldAddPercent);
    PROPERTY(float, ScoreAddPercent);
};

/// The single source of the hero's jump tuning: the battle controller copies it when it is reset, and the hero's states
/// come back to it after scaling a jump. It also has a set of run counters, which the battle itself does not use.
class BattleData : public BattleDefaults, public Singleton<BattleData> {
public:
    // These outlast reset().
    PROPERTY(int, BattleLevel);
    PROPERTY(int, BattleMode);
    PROPERTY(int, RoleType);
    PROPERTY(int, PlayTime);
    PROPERTY(int, GameWin);

    void reset() { BattleDefaults::operator=({}); }

    BattleData& addGold(int amount);
    BattleData& addScore(int amount);
    BattleData& addHp(int amount);
    BattleData& addStar(int amount);
    BattleData& addProp1(int amount);
    BattleData& addProp2(int amount);
    BattleData& addProp3(int amount);
    BattleData& addProp4(int amount);
    BattleData& addMonsterScore(int amount);
    BattleData& addMonsterKilledNum(int amount);
};
