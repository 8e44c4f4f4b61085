// The life of an entry to a race: paid, then used by a race, then either given back or settled.
#pragma once

#include "server/rules/World.h"

namespace server {

bool mayEnterRace(const Account& account, const std::string& address);
void enterRace(Account& account);

// These two need a race under way.
void cancelRace(Account& account);
void finishRace(const World& world, Account& account, bool won);

/// At the server's start: no race has outlived its referee.
void cancelAllRaces(World& world);

}  // namespace server
