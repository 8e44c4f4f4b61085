#pragma once

#include "model/GameEnums.h"
#include "util/ConfigTable.h"

/// The card that each buddy plays in a battle.
class BattleBuddyInfo : public ConfigTable<BattleBuddyInfo> {
public:
    static constexpr const char* kFile = "BATTLE_BUDDY_INFO.json";

    /// 0 for no buddy.
    int getBattleBuddyId(int buddyId) const { return buddyId >= buddy::kFirstId ? root()[buddyId].asInt() : 0; }
};
