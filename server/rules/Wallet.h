// Paying and being paid.
#pragma once

#include "server/rules/World.h"

namespace server {

/// Refuses when the account cannot pay.
void charge(const World& world, Account& account, Price price);

/// Charges for the step from `level` to the next and takes it. Refuses at the top level.
void upgrade(const World& world, Account& account, const Tables::Upgrades& prices, int& level);

/// Returns the reward as a reply's row names it: for a buddy the amount is the new card's mark * 10 + its level.
/// A buddy that is won is never lost to a full bag.
Reward grant(const World& world, Account& account, Reward reward);

/// Grants the reward and adds its row to the reply's `items`.
template <class Ack>
void grantAndList(const World& world, Account& account, Reward reward, Ack& ack) {
    const Reward granted = grant(world, account, reward);
    auto& row = *ack.add_items();
    row.set_itemid(granted.type);
    row.set_itemnum(granted.amount);
}

}  // namespace server
