// Players that the server plays, so that ranks, friends, help and gifts work for someone who is alone. They are
// accounts like any other, but have no password.
#pragma once

#include <set>
#include <string>

#include "server/rules/World.h"

namespace server {

/// Everybody's first friend. The client knows this name and offers no way to remove it.
inline constexpr const char* kCoachName = "vqk";

void addMissingComputerPlayers(World& world);

std::set<std::string> computerUsernames();

/// Gives each of them a score for the week.
void playComputerWeek(World& world);

/// A new player gets the coach as a friend, a gift, and a few applications to answer.
void introduceComputerPlayers(World& world, Account& newcomer);

/// The power that a player's computer friends send each day.
void receiveComputerGifts(World& world, Account& me);

/// A computer player who is not a friend yet, or null.
const Account* pickComputerStranger(World& world, const Account& me);

}  // namespace server
