// Summoning, fusing, equipping and selling buddy cards.
#include <algorithm>

#include "ComposeCard_Ack.pb.h"
#include "ComposeCard_Req.pb.h"
#include "EquipCard_Ack.pb.h"
#include "EquipCard_Req.pb.h"
#include "ExtractionCard_Ack.pb.h"
#include "ExtractionCard_Req.pb.h"
#include "SellCard_Ack.pb.h"
#include "SellCard_Req.pb.h"
#include "server/model/NumberList.h"
#include "server/rules/Router.h"
#include "server/rules/Wallet.h"

namespace server {
namespace {

using namespace protodoc;

constexpr int kCoinSummon = 1;

// Returns a copy, so giveUp can still hand the card back after removing it from the account. A
// mark that the account does not hold is refused.
Card ownCard(const Account& me, int mark) {
    const Card* card = me.findCard(mark);
    require(card, "That buddy is not yours");
    return *card;
}

/// Takes a card out of the collection.
Card giveUp(Account& me, int mark) {
    const Card card = ownCard(me, mark);
    // A slot stores only the mark, so removing an equipped card would leave the slot naming a card
    // that is gone.
    require(std::ranges::count(me.equipped, mark) == 0, "That buddy is equipped");
    me.removeCard(mark);
    return card;
}

/// The index of the first threshold that lies above a throw.
int throwAgainst(Chance& chance, const std::vector<int>& thresholds) {
    // The thresholds must rise, and the last must lie above the highest throw, or the index runs
    // past the end. With 60, 90 and 100, a throw of 59 gives 0, 60 gives 1 and 95 gives 2.
    return static_cast<int>(std::ranges::upper_bound(thresholds, chance.below(Tables::kOddsScale)) -
                            thresholds.begin());
}

Card summon(World& world, Account& me, int method) {
    const auto& pools = world.tables.summonPools;
    // The tutorial's summon must be red: that is the picker which a resumed tutorial opens.
    if (method == kCoinSummon && me.doneEver(Deed::kSummons) == 0) {
        return me.addCard(pools.front().front(), kCardLevels.first, world.now);
    }

    const Tables::Summon& odds = world.tables.summons.at(method);
    const int buddyId = world.chance.pick(pools.at(throwAgainst(world.chance, odds.poolOdds)));
    // The level has its own throw, apart from the pool's; index 0 stands for the lowest card
    // level.
    return me.addCard(buddyId, kCardLevels.first + throwAgainst(world.chance, odds.levelOdds), world.now);
}

void extractionCard(Call& call, const ExtractionCard_Req& req, ExtractionCard_Ack& ack) {
    const Price price = requireEntry(call.world.tables.summons, req.method(), "No such summon").price;
    // Checked before the charge. With a bag of 30, the 30th card still fits and a 31st is refused.
    require(std::ssize(call.me.cards) < call.me.bag, "Your buddy bag is full");
    charge(call.world, call.me, price);
    const Card card = summon(call.world, call.me, req.method());
    // Counted after the summon, because summon reads this tally to recognise the first one.
    call.me.count(Deed::kSummons);

    auto& row = *ack.add_cards();
    row.set_mark(card.mark);
    row.set_id(card.buddyId);
    row.set_level(card.level);
}

void composeCard(Call& call, const ComposeCard_Req& req, ComposeCard_Ack& ack) {
    const Card first = giveUp(call.me, req.marka());
    // The first card is already gone here, so sending the same mark twice is refused instead of
    // fusing a card with itself.
    const Card second = giveUp(call.me, req.markb());
    require(first.buddyId == second.buddyId && first.level == second.level, "Those buddies do not match");
    int level = first.level;
    // The fused card takes the level that upgrade leaves in `level`. Two cards go and one comes,
    // so the bag needs no check.
    upgrade(call.world, call.me, call.world.tables.fusions, level);
    const Card fused = call.me.addCard(first.buddyId, level, call.world.now);
    call.me.count(Deed::kFusions);

    ack.set_mark(fused.mark);
    ack.set_id(fused.buddyId);
    ack.set_level(fused.level);
    ack.set_gettime(fused.obtainedAt);
}

// Mark 0 empties the slot and skips the checks of owner and colour.
void equip(Call& call, Color color, int mark) {
    require(mark == 0 || call.world.tables.buddies.at(ownCard(call.me, mark).buddyId).color == color,
            "That buddy has another colour");
    call.me.slot(color) = mark;
}

// All three slots are written each time, so a request must carry the whole set: a 0 clears that
// slot.
void equipCard(Call& call, const EquipCard_Req& req, EquipCard_Ack&) {
    equip(call, Color::kRed, req.redid());
    equip(call, Color::kYellow, req.yellowid());
    equip(call, Color::kBlue, req.blueid());
}

void sellCard(Call& call, const SellCard_Req& req, SellCard_Ack&) {
    const auto marks = splitNumbers(req.markid());
    require(marks.has_value(), "Choose the buddies to sell");
    for (const int mark : *marks) {
        // A mark listed twice is refused the second time, as its card has gone.
        const Card card = giveUp(call.me, mark);
        grant(call.world, call.me, {asset::kCoin, call.world.tables.buddies.at(card.buddyId).cost * card.level});
    }
}

}  // namespace

void addBuddyRules(Router& router) {
    router.add(extractionCard);
    router.add(composeCard);
    router.add(equipCard);
    router.add(sellCard);
}

}  // namespace server
