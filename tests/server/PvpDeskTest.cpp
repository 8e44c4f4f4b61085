#include "server/PvpDesk.h"

#include "MailGet_Ack.pb.h"
#include "PvpMatchingPay_Ack.pb.h"
#include "tests/server/ServerTest.h"

namespace server::test {
namespace {

constexpr const char* kHome = "127.0.0.1";

class Races : public ServerTest {
protected:
    PvpMatchingPay_Ack pay(int currency) {
        PvpMatchingPay_Ack ack;
        ack.ParseFromString(me.post("PvpMatchingPay", me.encode("PvpMatchingPay", field("paytype", currency))));
        EXPECT_EQ(ack.paytype(), currency);
        return ack;
    }

    const Tables::RaceStakes coins = tables.races.at(asset::kCoin);
    const Tables::RaceStakes diamonds = tables.races.at(asset::kDiamond);
    Client me = player("racer", [this](Account& account) {
        account.coin = coins.fee;
        account.diamond = diamonds.fee;
    });
    PvpDesk desk{service()};
};

TEST_F(Races, AFeeIsChargedOnceAndEveryReplyCarriesBothTotals) {
    const auto reply = [&](int currency) {
        const auto ack = pay(currency);
        return std::array{ack.msgtype(), ack.coin(), ack.diamond()};
    };
    EXPECT_EQ(reply(asset::kCoin), (std::array{0, 0, diamonds.fee}));
    EXPECT_EQ(reply(asset::kCoin), (std::array{110, 0, diamonds.fee}));
    EXPECT_EQ(reply(asset::kDiamond), (std::array{0, coins.fee, 0})) << "the unused coins come back";
    EXPECT_TRUE(desk.finish(*desk.enter("racer", kHome), false));
    EXPECT_EQ(reply(asset::kDiamond), (std::array{22, coins.fee, 0}));
    EXPECT_EQ(reply(asset::kPower), (std::array{1, coins.fee, 0}));
}

TEST_F(Races, AnEntryAdmitsItsPayerToOneRaceAndAWinPaysOnce) {
    EXPECT_FALSE(desk.enter("racer", kHome));
    pay(asset::kCoin);
    EXPECT_FALSE(desk.mayEnter("racer", "10.0.0.9"));
    EXPECT_FALSE(desk.enter("nobody", kHome));

    const RaceTicket calledOff = *desk.enter("racer", kHome);
    EXPECT_FALSE(desk.mayEnter("racer", kHome));
    EXPECT_TRUE(desk.cancel(calledOff));
    const RaceTicket ticket = *desk.enter("racer", kHome);
    EXPECT_FALSE(desk.finish(calledOff, true));
    EXPECT_TRUE(desk.finish(ticket, true));
    EXPECT_FALSE(desk.finish(ticket, true));
    EXPECT_FALSE(desk.cancel(ticket));
    EXPECT_EQ(me.ask<MailGet_Ack>("mailtype: 2 mailid: 0").coin(), coins.prize);

    EXPECT_TRUE(desk.finish(*desk.enter("racer", kHome), false)) << "the race that the win earned";
    EXPECT_FALSE(desk.mayEnter("racer", kHome));
}

TEST_F(Races, ARaceCutOffByARestartGivesTheEntryBack) {
    const TemporaryFolder folder;
    start(folder / "server.db");
    me = player("racer");
    pay(asset::kCoin);
    const RaceTicket ticket = *PvpDesk(service()).enter("racer", kHome);
    start(folder / "server.db");
    EXPECT_FALSE(PvpDesk(service()).finish(ticket, true));
    EXPECT_TRUE(PvpDesk(service()).mayEnter("racer", kHome));
}

}  // namespace
}  // namespace server::test
