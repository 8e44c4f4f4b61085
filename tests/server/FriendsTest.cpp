/*
 * Plays out the dealings between accounts by sending requests from several clients to one test
 * server and comparing the replies. State built by one request is read back by later ones, often
 * from the other player's side, so the order of the steps matters. Time passes only where a test
 * moves `now`, which lets it stand exactly on the end of a waiting time, a day or a week. Computer
 * players such as 'vqk' share the lists with the players made here.
 */
#include "ApplyPlayer_Ack.pb.h"
#include "FriendAdd_Ack.pb.h"
#include "FriendApply_Ack.pb.h"
#include "FriendDel_Ack.pb.h"
#include "FriendHelp_Ack.pb.h"
#include "FriendRanklist_Ack.pb.h"
#include "FriendSearch_Ack.pb.h"
#include "GameStart_Ack.pb.h"
#include "LastRanklist_Ack.pb.h"
#include "MailGet_Ack.pb.h"
#include "Mail_Ack.pb.h"
#include "MySend_Ack.pb.h"
#include "NearPlayer_Ack.pb.h"
#include "PlayerInfo_Ack.pb.h"
#include "SendPower_Ack.pb.h"
#include "WorldRanklist_Ack.pb.h"
#include "tests/server/ServerTest.h"

namespace server::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using Friends = ServerTest;

// Keeps the order of the rows, so a comparison with ElementsAre checks the ranking as well as who
// is in it.
std::vector<std::string> names(const auto& rows) {
    std::vector<std::string> found;
    for (const auto& row : rows) found.push_back(row.username());
    return found;
}

TEST_F(Friends, TwoPlayersBefriendGiftAndPart) {
    Client ann = player("ann");
    Client bob = player("bob");
    Client(server->port()).logIn("nameless");
    const auto nearby = names(ann.ask<NearPlayer_Ack>("lng: 0 lat: 0").nearlist());
    EXPECT_EQ(nearby.front(), "bob");
    for (const char* hidden : {"ann", "vqk", "nameless"}) EXPECT_THAT(nearby, Not(Contains(hidden)));

    bob.ask<FriendAdd_Ack>("addtype: 3");
    // Applying twice must leave one application: the count for today stays 1 and bob's list names
    // ann once.
    ann.ask<FriendApply_Ack>("otherusername: 'bob'");
    ann.ask<FriendApply_Ack>("otherusername: 'bob'");
    EXPECT_EQ(ann.ask<FriendSearch_Ack>("otherusername: 'bob'").applytoday(), 1);
    EXPECT_THAT(names(bob.ask<ApplyPlayer_Ack>().applylist()), ElementsAre("ann"));
    EXPECT_EQ(bob.notice(-10), 1);
    bob.ask<FriendAdd_Ack>("addtype: 1 otherusername: 'ann'");
    EXPECT_EQ(bob.notice(-10), 0);

    // The score puts bob at the top of ann's list, which `bobsRow` relies on when it reads row 0.
    bob.playEndless(900'000);
    const auto bobsRow = [&] { return ann.ask<FriendRanklist_Ack>().friendlist(0); };
    ann.ask<SendPower_Ack>("othusername: 'bob'");
    // The wait after a gift is 3600 seconds: 600 have passed, so 3000 are left.
    now += 600;
    EXPECT_EQ(bobsRow().sendpower(), 1);
    EXPECT_EQ(bobsRow().nexttime(), 3000);
    EXPECT_EQ(ann.typeOf("SendPower", "othusername: 'bob'"), reply::kRefused);
    EXPECT_EQ(bob.ask<Mail_Ack>().friendmail(0).friendname(), "Nick ann");
    const int power = bob.notice(-5);
    const auto taken = bob.ask<MailGet_Ack>("mailtype: 1 mailid: 0");
    EXPECT_EQ(taken.power(), power + 1);
    EXPECT_EQ(taken.getway(), 3);

    now += 3000;
    EXPECT_EQ(bobsRow().sendpower(), 0);
    // The wait is over by now, so the refusal below comes from bob's own setting. In `sendpower`,
    // 0 means a gift can go out, 1 that the wait still runs, 2 that the friend takes none and 3
    // that the row is the asker's own.
    bob.ask<MySend_Ack>("powerstate: false");
    EXPECT_EQ(bobsRow().sendpower(), 2);
    EXPECT_EQ(ann.typeOf("SendPower", "othusername: 'bob'"), reply::kRefused);

    bob.ask<FriendDel_Ack>("otherusername: 'ann'");
    const auto alone = ann.ask<FriendRanklist_Ack>();
    EXPECT_THAT(names(alone.friendlist()), ElementsAre("vqk", "ann"));
    EXPECT_EQ(alone.friendlist(1).sendpower(), 3);
}

TEST_F(Friends, AComputerPlayerAcceptsAndItsHelpGetsDearer) {
    Client me = player("solo");
    me.ask<FriendApply_Ack>("otherusername: 'cpu.zenith'");
    Account before = service().account("solo");
    // The first help of the day is free, the second costs coins and the third diamonds. `before`
    // is a copy that serves as the expected balance, lowered by each offer's cost.
    for (const auto& [times, currency] : {std::pair{1, asset::kCoin}, {2, asset::kCoin}, {3, asset::kDiamond}}) {
        const auto offer = me.ask<FriendHelp_Ack>().friendlist(0);
        EXPECT_EQ(offer.helptimes(), times);
        EXPECT_EQ(offer.helpcost() == 0, times == 1);
        EXPECT_NE(tables.buddies.at(offer.cardid()).color, Color::kRed);
        const auto start =
            me.ask<GameStart_Ack>("helpfriend: 'cpu.zenith' chapter: 1" + field("helpcost", offer.helpcost()));
        before.amountOf(currency) -= offer.helpcost();
        EXPECT_EQ(start.coin(), before.coin);
        EXPECT_EQ(start.diamond(), before.diamond);
    }
    EXPECT_EQ(me.typeOf("GameStart", "helpfriend: 'cpu.zenith' helpcost: 0 chapter: 1"), reply::kRefused);
    now += kDay;
    EXPECT_EQ(me.ask<FriendHelp_Ack>().friendlist(0).helptimes(), 1);
}

TEST_F(Friends, TheWeekEndsWithCrownsAndIsShownOnce) {
    Client ann = player("ann", [](Account& account) { account.slot(Color::kRed) = account.addCard(5008).mark; });
    Client bob = player("bob");
    service().makeFriends("ann", "bob");
    ann.playEndless(100'000);
    // The lower second score must not replace the week's best of 100,000.
    ann.playEndless(10);
    bob.playEndless(2'000'000);

    const auto world = ann.ask<WorldRanklist_Ack>("wrtime: 0 ranktype: 1");
    EXPECT_GT(world.worldlist_size(), 20);
    EXPECT_EQ(world.worldlist(0).username(), "bob");
    EXPECT_EQ(world.worldlist(world.myrank() - 1).username(), "ann");

    // The start is a Wednesday noon, so four and a half days later Monday begins; this is the
    // second before.
    now = kStart + 4 * kDay + 12 * kHour - 1;
    EXPECT_EQ(ann.logIn("ann").friendlist_size(), 0) << "it is still Sunday";
    ++now;
    const auto monday = ann.logIn("ann");
    EXPECT_THAT(names(monday.friendlist()), ElementsAre("bob", "ann", "vqk"));
    EXPECT_EQ(monday.friendlist(1).lswkscore(), 100'000);
    EXPECT_EQ(monday.tswkscore(), 0);
    EXPECT_EQ(ann.logIn("ann").friendlist_size(), 0);
    EXPECT_EQ(ann.ask<LastRanklist_Ack>().myrank(), 2);
    EXPECT_EQ(bob.ask<MailGet_Ack>("mailtype: 2 mailid: 0").items(0).itemid(), asset::kRankScore);

    // In her second week ann has no rival but the computers and wins gold, after the silver behind
    // bob. The idle weeks that follow add no crown, and her best stays 100,000.
    ann.playEndless(90'000);
    now += 3 * kWeek;
    const auto card = bob.ask<PlayerInfo_Ack>("username: 'ann'");
    EXPECT_THAT((std::array{card.goldnum(), card.silvernum(), card.historyscore(), card.cardredid()}),
                ElementsAre(1, 1, 100'000, 5008));
    const auto afterAPause = ann.logIn("ann");
    EXPECT_EQ(afterAPause.friendlist(0).username(), "vqk") << "ann did not play last week";
    EXPECT_GT(afterAPause.friendlist(0).lswkscore(), 0);
}

}  // namespace
}  // namespace server::test
