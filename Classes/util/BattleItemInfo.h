#pragma once

#include "util/ConfigTable.h"

/// The prop that each shop item becomes in a battle.
class BattleItemInfo : public ConfigTable<BattleItemInfo> {
public:
    static constexpr const char* kFile = "BATTLE_ITEM_INFO.json";

    /// 0 for no item, -1 for a negative number.
    int getBattleItemId(int item) const {
        if (item < 0) return -1;
        return item == 0 ? 0 : root()[item].asInt();
    }
};
