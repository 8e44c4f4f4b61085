// Battle items, the shop's offers and the lottery.
#include "BuyCoin_Ack.pb.h"
#include "BuyCoin_Req.pb.h"
#include "BuyItem_Ack.pb.h"
#include "BuyItem_Req.pb.h"
#include "BuyPower_Ack.pb.h"
#include "BuyPower_Req.pb.h"
#include "Lottery_Ack.pb.h"
#include "Lottery_Req.pb.h"
#include "MyItems_Ack.pb.h"
#include "MyItems_Req.pb.h"
#include "server/rules/Router.h"
#include "server/rules/Wallet.h"

namespace server {
namespace {

using namespace protodoc;

struct DrawKind {
    int currency;
    int draws;
};

const std::map<int, DrawKind> kDrawKinds = {
    {2001, {asset::kCoin, 1}}, {2002, {asset::kCoin, 5}}, {2003, {asset::kDiamond, 1}}, {2004, {asset::kDiamond, 5}}};

void myItems(Call& call, const MyItems_Req&, MyItems_Ack& ack) {
    ack.set_itemrandom(call.me.randomItem);
    // Also at count 0: the client keeps its old count of an item that has no row.
    for (int id = kCountedItems.first; id <= kCountedItems.last; ++id) {
        auto& row = *ack.add_myitems();
        row.set_id(id);
        row.set_num(call.me.amountOf(id));
    }
}

// The charge comes first and throws when the balance is short, so a refused purchase neither
// counts nor grants anything. The item number is both the key of the price table and, except for
// the mystery box, the type that is granted.
void buyItem(Call& call, const BuyItem_Req& req, BuyItem_Ack& ack) {
    charge(call.world, call.me, requireEntry(call.world.tables.items, req.itemid(), "No such item"));
    call.me.count(Deed::kItemsBought);
    if (req.itemid() == item::kMysteryBox) {
        // The account holds one random item at a time, so a box bought while the last one is still
        // unused replaces it.
        call.me.randomItem = call.world.chance.within(kRandomItems);
        ack.set_itemrandom(call.me.randomItem);
    } else {
        grant(call.world, call.me, {req.itemid(), 1});
    }
}

// `goods` is both the page of the shop table and the asset that is paid out. It comes from the
// callers below, while `number` comes from the client and is therefore looked up with a refusal.
void buyOffer(Call& call, int goods, int number) {
    const Tables::Offer& offer = requireEntry(call.world.tables.shop.at(goods), number, "No such offer");
    charge(call.world, call.me, offer.price);
    grant(call.world, call.me, {goods, offer.amount});
}

void buyCoin(Call& call, const BuyCoin_Req& req, BuyCoin_Ack&) {
    buyOffer(call, asset::kCoin, req.price());
}

void buyPower(Call& call, const BuyPower_Req& req, BuyPower_Ack&) {
    buyOffer(call, asset::kPower, req.price());
}

Reward drawPrize(Chance& chance, const std::vector<Tables::Prize>& prizes) {
    int totalWeight = 0;
    for (const auto& prize : prizes) totalWeight += prize.weight;
    int ticket = chance.below(totalWeight);
    auto prize = prizes.begin();
    // Each prize owns as many tickets as its weight. With weights 5, 3 and 2, ticket 6 passes the
    // first prize, becomes 1 and stops at the second. The loop has no end test: it relies on the
    // ticket being below the total weight.
    for (; ticket >= prize->weight; ++prize) ticket -= prize->weight;
    return prize->reward;
}

void lottery(Call& call, const Lottery_Req& req, Lottery_Ack& ack) {
    const DrawKind kind = requireEntry(kDrawKinds, req.method(), "No such draw");
    const Tables::LotteryPage& page = call.world.tables.lottery.at(kind.currency);
    const bool single = kind.draws == 1;
    // The insertion tests and marks the free draw in one step. It runs only for single draws, so
    // five draws at once are paid for and leave the free one unused.
    const bool free = single && call.me.today.freeDrawsUsed.insert(kind.currency).second;
    if (!free) charge(call.world, call.me, {kind.currency, single ? page.oneDraw : page.fiveDraws});

    for (int draw = 0; draw < kind.draws; ++draw) {
        grantAndList(call.world, call.me, drawPrize(call.world.chance, page.prizes), ack);
    }
    call.me.count(Deed::kLotteryDraws, kind.draws);
}

}  // namespace

void addShopRules(Router& router) {
    router.add(myItems);
    router.add(buyItem);
    router.add(buyCoin);
    router.add(buyPower);
    router.add(lottery);
}

}  // namespace server
