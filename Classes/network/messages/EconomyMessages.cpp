// Purchases, the PvP entry fee, the lottery, tasks and activities.

#include "BuyCoin_Ack.pb.h"
#include "BuyCoin_Req.pb.h"
#include "BuyPower_Ack.pb.h"
#include "BuyPower_Req.pb.h"
#include "GetActive_Ack.pb.h"
#include "GetActive_Req.pb.h"
#include "GetTask_Ack.pb.h"
#include "GetTask_Req.pb.h"
#include "Lottery_Ack.pb.h"
#include "Lottery_Req.pb.h"
#include "MyActive_Ack.pb.h"
#include "MyActive_Req.pb.h"
#include "MyTask_Ack.pb.h"
#include "MyTask_Req.pb.h"
#include "PvpMatchingPay_Ack.pb.h"
#include "PvpMatchingPay_Req.pb.h"
#include "network/messages/Exchange.h"
#include "network/messages/ReplyEffects.h"
#include "util/TaskInfo.h"

using namespace protodoc;

namespace {

constexpr Exchange<BuyCoin_Req, BuyCoin_Ack> kBuyCoin{{"BuyCoin", "BuyCoin", "buyCoin_ack"}};
constexpr Exchange<BuyPower_Req, BuyPower_Ack> kBuyPower{{"BuyPower", "BuyPower", "buyPower_ack"}};
// Key and request label differ here. The closure waits under "PvpMatchingPay"; "PvpPaid" is only
// the name shown in the log.
constexpr Exchange<PvpMatchingPay_Req, PvpMatchingPay_Ack> kPvpMatchingPay{
    {"PvpMatchingPay", "PvpPaid", "pvpMatchingPay_ack"}};
constexpr Exchange<Lottery_Req, Lottery_Ack> kLottery{{"Lottery", "Lottery", "Lottery_Ack"}};
constexpr Exchange<MyTask_Req, MyTask_Ack> kMyTask{{"MyTask", "MyTask", "myTask_ack"}};
constexpr Exchange<GetTask_Req, GetTask_Ack> kGetTask{{"GetTask", "GetTask", "getTask_ack"}};
constexpr Exchange<MyActive_Req, MyActive_Ack> kMyActive{{"MyActive", "MyActive", "myActive_ack"}};
constexpr Exchange<GetActive_Req, GetActive_Ack> kGetActive{{"GetActive", "GetActive", "getActive_ack"}};

// Runs for refusals as well as payments, since do_PvpPaid_Ack calls it without asking
// Player::msgInfo. The pay type is stored in both cases. With 500 coins held, a refusal without a
// coin field leaves 500, a refusal with coin 480 stores 480, and a paid reply stores its coin
// whether or not the field is present.
void storeEntryFee(const PvpMatchingPay_Ack& reply, Player& player) {
    // A refusal may carry nothing but its type, which must not wipe the balances.
    const bool paid = reply.msgtype() == Network::kFeePaid || reply.msgtype() == Network::kFeeAlreadyPaid;
    player.setPvpPayType(reply.paytype());
    if (paid || reply.has_coin()) player.setCoin(reply.coin());
    if (paid || reply.has_diamond()) player.setDiamond(reply.diamond());
}

// The demand is a parameter because the two callers get it from different places: do_MyTask_Ack
// reads it from the reply, do_GetTask_Ack looks it up in TaskInfo.
template <typename Reply>
void storeTask(const Reply& reply, int demand, Player& player) {
    player.setCurTaskId(reply.id());
    player.setTaskDemand(demand);
    player.setTaskCurrent(reply.current());
    player.setTaskCompleteNum(reply.tasknum());
}

// Task id 0 together with zero demand and progress stands for having no current task. The
// completed count is not reset and keeps its last value.
void clearTask(Player& player) {
    player.setCurTaskId(0);
    player.setTaskDemand(0);
    player.setTaskCurrent(0);
}

// Shared by the replies that list the activities and that open a chest, so both leave the same two
// fields up to date.
template <typename Reply>
void storeChests(const Reply& reply, Player& player) {
    player.setActiveSum(reply.activesum());
    player.setActiveGot(reply.activeget());
}

}  // namespace

void Network::do_BuyCoin_Req(int offer, AckUIHandler closure) {
    auto request = kBuyCoin.newRequest();
    request.set_price(offer);
    kBuyCoin.send(request, std::move(closure));
}

void Network::do_BuyCoin_Ack(const std::string& body) {
    kBuyCoin.receive(body, storeCoinAndDiamond);
}

void Network::do_BuyPower_Req(int offer, AckUIHandler closure) {
    auto request = kBuyPower.newRequest();
    request.set_price(offer);
    kBuyPower.send(request, std::move(closure));
}

void Network::do_BuyPower_Ack(const std::string& body) {
    kBuyPower.receive(body, [](const BuyPower_Ack& reply, Player& player) {
        storeCoinAndDiamond(reply, player);
        // Besides the power this stores the seconds to the next point and restarts the recovery
        // timestamp at the present moment.
        storePowerAndRecoverTime(reply, player);
    });
}

// The second int is accepted but not sent. The closure is registered under kPvpMatchingPay.key,
// which do_PvpPaid_Ack must use again to find it.
void Network::do_PvpPaid_Req(int paytype, int /*ignored*/, AckUIHandler closure) {
    auto request = kPvpMatchingPay.newRequest();
    request.set_paytype(paytype);
    kPvpMatchingPay.send(request, std::move(closure));
}

// The one reply that Player does not interpret: its types are its own, and the sign-up screen tells them apart.
void Network::do_PvpPaid_Ack(const std::string& body) {
    PvpMatchingPay_Ack reply;
    // As in receive, a body that does not parse ends here: nothing is stored and the closure is
    // not called.
    if (!kPvpMatchingPay.parse(body, reply)) return;
    // Has to come before callUIHandler, so that the closure already finds the type of this reply.
    setLastMessageType(reply.msgtype());
    storeEntryFee(reply, player());
    kPvpMatchingPay.logReply(reply);
    callUIHandler(kPvpMatchingPay.key);
}

void Network::do_Lottery_Req(int method, AckUIHandler closure) {
    auto request = kLottery.newRequest();
    request.set_method(method);
    kLottery.send(request, std::move(closure));
}

void Network::do_Lottery_Ack(const std::string& body) {
    kLottery.receive(body, [](const Lottery_Ack& reply, Player& player) {
        // Power is set alone, so the recovery timestamp is not touched, unlike in the replies that
        // use storePowerAndRecoverTime.
        player.setPower(reply.power());
        storeCurrencies(reply, player);
        // grantRewards hands each row to addLottyItem and returns the records, which replace the
        // previous draw. It runs after the balances are stored; in the other order the setters
        // would overwrite any change that addLottyItem made to them.
        player.getLotteryList() = grantRewards(reply.items());
    });
}

void Network::do_MyTask_Req(AckUIHandler closure) {
    kMyTask.send(kMyTask.newRequest(), std::move(closure));
}

void Network::do_MyTask_Ack(const std::string& body) {
    kMyTask.receive(body, [](const MyTask_Ack& reply, Player& player) {
        // An absent tasknum also reads as 0 and clears the task. With tasknum 3, current 2 and
        // demand 5, storeTask records 3 completed and progress 2 of 5.
        if (reply.tasknum() == 0) return clearTask(player);
        storeTask(reply, reply.demand(), player);
    });
}

void Network::do_GetTask_Req(int taskid, AckUIHandler closure) {
    auto request = kGetTask.newRequest();
    request.set_taskid(taskid);
    kGetTask.send(request, std::move(closure));
}

void Network::do_GetTask_Ack(const std::string& body) {
    kGetTask.receive(body, [](const GetTask_Ack& reply, Player& player) {
        storeCoinAndDiamond(reply, player);
        storePowerAndRecoverTime(reply, player);
        // The returned records are dropped on purpose of the call: the rewards take effect inside
        // grantRewards, row by row, and no list of them is kept.
        grantRewards(reply.items());
        // Unlike in "MyTask", a count of 0 still announces a task here.
        if (!reply.has_tasknum()) return clearTask(player);
        // reply.id() is the task being announced, so its demand is looked up under the new id, not
        // under the one that was just claimed.
        storeTask(reply, TaskInfo::getInstance()->getDemand(reply.id()), player);
    });
}

void Network::do_MyActive_Req(AckUIHandler closure) {
    kMyActive.send(kMyActive.newRequest(), std::move(closure));
}

void Network::do_MyActive_Ack(const std::string& body) {
    kMyActive.receive(body, [](const MyActive_Ack& reply, Player& player) {
        storeChests(reply, player);
        // Activities missing from the reply disappear, because refill empties the list first.
        refill(player.getActiveList(), reply.activelist(), [](ActiveListItem& activity, const auto& row) {
            activity.id = row.id();
            activity.current = row.current();
        });
    });
}

void Network::do_GetActive_Req(int chest, AckUIHandler closure) {
    auto request = kGetActive.newRequest();
    // The chest number travels in the request's activeid field; it is not the id of an entry in
    // the activity list.
    request.set_activeid(chest);
    kGetActive.send(request, std::move(closure));
}

void Network::do_GetActive_Ack(const std::string& body) {
    kGetActive.receive(body, [](const GetActive_Ack& reply, Player& player) {
        storeChests(reply, player);
        storeCoinAndDiamond(reply, player);
        storePowerAndRecoverTime(reply, player);
        // Friendship is optional here: an absent field would read as its default and replace the
        // balance. Coin, diamond and power are stored unconditionally.
        if (reply.has_friendship()) player.setFriendShip(reply.friendship());
    });
}
