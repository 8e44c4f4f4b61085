/*
 * Reads one table in three places: entries keyed by summon type hold prices and odds, "compound"
 * holds the fusion figures by card level, and "level" holds the buddy ids by level. The private
 * helpers check the ranges before each lookup, and anything outside goes to refuseTableLookup().
 */
#pragma once

#include "model/GameEnums.h"
#include "util/ConfigTable.h"

/// Prices and odds of summoning buddies, by summon type, and of fusing them, by card level. Both count from 1.
class SummonBuddyInfo : public ConfigTable<SummonBuddyInfo> {
public:
    static constexpr const char* kFile = "SUMMON_BUDDY_INFO.json";
    static constexpr int kSummonTypes = 4;

    int getSummonCostType(int type) const { return summon(type)["costType"].asInt(); }
    int getSummonCostNum(int type) const { return summon(type)["costNum"].asInt(); }
    // n is checked like a card level and then used as the key: (2, 3) reads root()[2][3], while
    // getSummonLevelOdds(2, 3) reads root()[2]["level"][3].
    int getSummonOdds(int type, int n) const { return summon(type, n)[n].asInt(); }
    int getSummonLevelOdds(int type, int level) const { return summon(type, level)["level"][level].asInt(); }

    int getCompoundCostType(int level) const { return fusion(level)["costType"].asInt(); }
    int getCompoundCostNum(int level) const { return fusion(level)["costNum"].asInt(); }
    int getCompoundConstantOdds(int level) const { return fusion(level)["constant"].asInt(); }
    int getCompoundAdvanceOdds(int level) const { return fusion(level)["advance"].asInt(); }

    /// The ids of the buddies that can be drawn at this level.
    std::vector<int> getBuddyCache(int level) const {
        return (isLevel(level) ? root()["level"][level] : refuseTableLookup(kBadSummon)).asIntList();
    }

private:
    static constexpr const char* kBadSummon = "[ERROR] : in SummonBuddyInfo";

    static bool isLevel(int level) { return level >= 1 && level <= buddy::kMaxLevel; }
    // The default level of 1 lets the price accessors check the type alone.
    JsonView summon(int type, int level = 1) const {
        return type >= 1 && type <= kSummonTypes && isLevel(level) ? root()[type] : refuseTableLookup(kBadSummon);
    }
    JsonView fusion(int level) const {
        return isLevel(level) ? root()["compound"][level] : refuseTableLookup("[ERROR] in SummonBuddyInfo");
    }
};
