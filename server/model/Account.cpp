/*
 * Implements the bookkeeping of one player's account: balances, cards, stages, deeds and what
 * elapsed time changes. catchUp brings the account up to a given moment, and secondsToNextPower
 * relies on it having run for the same moment. Deeds go through count into a daily and an all-time
 * total, while a few are computed from the account when asked. Nothing here locks, so callers must
 * keep threads apart.
 */
#include "server/model/Account.h"

#include <algorithm>

namespace server {
namespace {

int lookUp(const std::map<Deed, int>& deeds, Deed deed) {
    const auto found = deeds.find(deed);
    return found == deeds.end() ? 0 : found->second;
}

}  // namespace

int addCapped(int total, int amount) {
    // The sum is made in 64 bits because two large ints could overflow before the cap applies.
    // Only the top is bounded.
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{total} + amount, kMaxAmount));
}

std::array<int, kStages.last> Account::firstStageOpen() {
    std::array<int, kStages.last> stages;
    stages.fill(kStageLocked);
    stages.front() = 0;
    return stages;
}

void Account::catchUp(Time now) {
    if (power < kRestedPower) {
        powerSince = std::min(powerSince, now);  // The machine's clock may have been set back.
        // Only whole intervals are used up, so the remainder keeps counting. With power 3,
        // powerSince 1000 and now 2000, one point grows, powerSince becomes 1600 and 200 seconds
        // remain.
        const Time grown = std::min<Time>((now - powerSince) / kPowerInterval, kRestedPower - power);
        power += static_cast<int>(grown);
        powerSince += grown * kPowerInterval;
    }
    if (today.day < dayOf(now)) today = Today{.day = dayOf(now)};
    std::erase_if(mail, [now](const Mail& letter) { return letter.expiresAt <= now; });
    std::erase_if(nextGiftAt, [now](const auto& entry) { return entry.second <= now; });
}

int Account::secondsToNextPower(Time now) const {
    return power >= kRestedPower ? 0 : static_cast<int>(powerSince + kPowerInterval - now);
}

// The reference is writable and bypasses addCapped. Asking for an item not yet held adds an entry
// of 0.
int& Account::amountOf(int type) {
    switch (type) {
        case asset::kPower: return power;
        case asset::kCoin: return coin;
        case asset::kDiamond: return diamond;
        case asset::kRankScore: return rankScore;
        default: return items[type];
    }
}

Card Account::addCard(int buddyId, int level, Time now) {
    return cards.emplace_back(Card{++lastMark, buddyId, level, now});
}

// The pointer leads into the vector, so adding or removing a card can invalidate it.
const Card* Account::findCard(int mark) const {
    const auto found = std::ranges::find(cards, mark, &Card::mark);
    return found == cards.end() ? nullptr : &*found;
}

void Account::removeCard(int mark) {
    std::erase_if(cards, [mark](const Card& card) { return card.mark == mark; });
}

int Account::equippedBuddy(Color color) const {
    const Card* card = findCard(equipped[static_cast<int>(color) - 1]);
    return card ? card->buddyId : 0;
}

int Account::starCount() const {
    int total = 0;
    // A locked stage is stored as -1 and must not lower the sum: 3, 2, 0, -1 gives 5.
    for (int stars : stages) total += std::max(stars, 0);
    return total;
}

void Account::clearStages(int count, int stars) {
    for (int stage = kStages.first; stage <= count; ++stage) starsOf(stage) = stars;
    // The maximum turns a locked stage into an open one but keeps stars already won. After the
    // last stage there is none to open.
    if (count < kStages.last) starsOf(count + 1) = std::max(starsOf(count + 1), 0);
}

void Account::count(Deed deed, int amount) {
    const bool keepsBest = deed == Deed::kBestScore || deed == Deed::kBestHeight;
    for (int* total : {&deeds[deed], &today.deeds[deed]}) {
        *total = keepsBest ? std::max(*total, amount) : addCapped(*total, amount);
    }
}

int Account::doneToday(Deed deed) const {
    return lookUp(today.deeds, deed);
}

int Account::doneEver(Deed deed) const {
    switch (deed) {
        case Deed::kFirstRoleLevel: return roles.at(role::kPomble);
        case Deed::kStagesCleared: return static_cast<int>(std::ranges::count_if(stages, [](int s) { return s > 0; }));
        case Deed::kStars: return starCount();
        default: return lookUp(deeds, deed);
    }
}

}  // namespace server
