#pragma once

#include "server/rules/World.h"

namespace server {

/// Makes two players friends, and settles any application between them.
void befriend(Account& one, Account& other);

/// Mails a point of power. It costs the giver nothing.
void sendPowerGift(const World& world, const Account& from, Account& to);

/// Charges for a friend's help in a run. Refuses when that costs more than the `agreedCost` that the player was shown.
void hireHelper(World& world, Account& me, const std::string& helperName, int agreedCost);

}  // namespace server
