#pragma once

#include <array>

#include "model/GameEnums.h"
#include "network/AckInfo.h"
#include "view/home/common/MyUIHelper.h"

/// The player's three equipment slots, by buddy colour. A slot holds a mark, or 0 when it is empty.
namespace buddy_slot {

inline constexpr std::array kColors{buddy::kRed, buddy::kYellow, buddy::kBlue};

bool exists(int color);
/// 0 for a colour that has no slot.
int markOf(int color);
void equip(int color, int mark);
bool isEquipped(int mark);
/// The owned buddies that fit the slot, highest first.
MyUIHelper::Buddies candidates(int color);
/// Tells the server all three marks.
void report(AckUIHandler closure = nullptr);

}  // namespace buddy_slot
