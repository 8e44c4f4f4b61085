/*
 * Takes prices from an account's balances and adds rewards to them. A price that cannot be paid
 * throws before anything changes, so callers charge first and grant afterwards.
 */
#include "server/rules/Wallet.h"

namespace server {
namespace {

constexpr int kMarkFactor = 10;

Refusal shortageOf(int currency) {
    switch (currency) {
        case asset::kCoin: return Refusal("Not enough coins", reply::kCoinShort);
        case asset::kDiamond: return Refusal("Not enough diamonds", reply::kDiamondShort);
        case asset::kPower: return Refusal("Not enough power");
        default: return Refusal("Not enough rank points");
    }
}

}  // namespace

void charge(const World& world, Account& account, Price price) {
    int& balance = account.amountOf(price.currency);
    if (balance < price.amount) throw shortageOf(price.currency);
    // Tested before the subtraction, which may take the balance below the limit. From a balance
    // already below it the earlier time is kept.
    if (price.currency == asset::kPower && balance >= kRestedPower) account.powerSince = world.now;
    balance -= price.amount;
}

void upgrade(const World& world, Account& account, const Tables::Upgrades& prices, int& level) {
    // Levels start at 1 and the price at index 0 leads to level 2, so four prices make 5 the top
    // level.
    require(level <= std::ssize(prices), "Already at the top level");
    charge(world, account, prices.at(level - 1));
    ++level;
}

Reward grant(const World& world, Account& account, Reward reward) {
    if (kBuddyIds.contains(reward.type)) {
        const Card card = account.addCard(reward.type, reward.amount, world.now);
        return {card.buddyId, card.mark * kMarkFactor + card.level};
    }
    int& balance = account.amountOf(reward.type);
    // The sum is capped, so a reward may add less than the amount that is returned.
    balance = addCapped(balance, reward.amount);
    return reward;
}

}  // namespace server
