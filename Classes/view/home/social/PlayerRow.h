#pragma once

#include <string>

#include "model/ListItems.h"

namespace engine {
class Widget;
}

/// What the lists of players have in common.
namespace player_row {

/// The picture behind the player's own row of a ranking.
inline constexpr const char* kOwnFrame = "UI_listFrame_02.png";

/// Which card a tap on a head opens.
enum class Card { kPlain, kFriend };

/// Writes the place, from 1, into the row's order label.
void showNumber(engine::Widget* row, int place);
/// The same, but the first three get a medal in place of the label. It replaces what the row showed before.
void showPlace(engine::Widget* row, int place);
void openCardOnTap(engine::Widget* head, const std::string& userName, Card card);

/// The first entry of that user name, or null.
FriendListItem* find(const ItemList<FriendListItem>& list, const std::string& userName);
/// Removes that entry; false when there is none.
bool erase(ItemList<FriendListItem>& list, const std::string& userName);

}  // namespace player_row
