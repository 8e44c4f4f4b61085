/*
 * Adds an amount to one of the run's counters through its getter and setter, then returns the same
 * object so that calls can be chained, as in addGold(5).addScore(10). No limit is applied here: a
 * negative amount subtracts, and with Hp at 1, addHp(-2) asks the setter for -1.
 */
#include "model/BattleData.h"

BattleData& BattleData::addGold(int amount) {
    setGold(getGold() + amount);
    return *this;
}

BattleData& BattleData::addScore(int amount) {
    setScore(getScore() + amount);
    return *this;
}

BattleData& BattleData::addHp(int amount) {
    setHp(getHp() + amount);
    return *this;
}

BattleData& BattleData::addStar(int amount) {
    setStar(getStar() + amount);
    return *this;
}

BattleData& BattleData::addProp1(int amount) {
    setProp1(getProp1() + amount);
    return *this;
}

BattleData& BattleData::addProp2(int amount) {
    setProp2(getProp2() + amount);
    return *this;
}

BattleData& BattleData::addProp3(int amount) {
    setProp3(getProp3() + amount);
    return *this;
}

BattleData& BattleData::addProp4(int amount) {
    setProp4(getProp4() + amount);
    return *this;
}

BattleData& BattleData::addMonsterScore(int amount) {
    setMonsterScore(getMonsterScore() + amount);
    return *this;
}

BattleData& BattleData::addMonsterKilledNum(int amount) {
    setMonsterKilledNum(getMonsterKilledNum() + amount);
    return *this;
}
