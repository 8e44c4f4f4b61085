/*
 * Sends a running server requests that it must turn down, then checks the reply and what is left
 * behind. Accounts can be prepared directly in the service, while the requests themselves travel
 * over HTTP through a client that holds the session's token. Where only the outcome matters, a
 * reply type below 1 counts as accepted and 1 or more as refused. Accepted requests are mixed in,
 * so that a refusal can be put down to the one thing that differs.
 */
#include <httplib.h>

#include "Feedback_Ack.pb.h"
#include "GameStart_Ack.pb.h"
#include "GetActive_Ack.pb.h"
#include "GetTask_Ack.pb.h"
#include "Mail_Ack.pb.h"
#include "server/store/AccountJson.h"
#include "server/store/Database.h"
#include "tests/server/ServerTest.h"

namespace server::test {
namespace {

using Refusals = ServerTest;

// The fields are in protobuf's text form, which has escapes of its own; a backslash meant for that
// parser is therefore doubled in the C++ literal.
struct Request {
    std::string key;
    std::string fields;
};

/// What the account "cheat" of the test below may not do.
const Request kForbidden[] = {
    {"UserLogin", "username: 'cheat' password: 'guessed'"},
    {"UserLogin", "username: 'vqk' password: ''"},
    {"UserLogin", "username: 'ab' password: 'secret-1'"},
    {"UserLogin", "username: 'x\\'; DROP TABLE x' password: 'secret-1'"},
    {"UserLogin", "username: 'fresh' password: 'short'"},
    {"CreateRole", "nickname: 'Again'"},
    {"PlayerInfo", "username: 'nobody'"},
    {"SetSystem", "playmode: 3 bgvolum: true effvolum: true sensitivity: 1"},
    {"SetGuide", "guide: 92"},
    {"Cdkey", "cdk: 'FREE'"},
    {"GameStart", "helpfriend: '' helpcost: 0 chapter: 2"},
    {"GameStart", "helpfriend: '' helpcost: 0 chapter: 0"},
    {"GameStart", "helpfriend: 'other' helpcost: 0 chapter: 1"},
    {"GameStart", "helpfriend: 'vqk' helpcost: -5 chapter: 1"},
    {"GameEnd", runReport("stagenow: -1 getcoin: 9")},
    {"GameEnd", runReport("stagenow: 6 star: 1 getcoin: 9")},
    {"GameEnd", runReport("stagenow: 31 star: 1")},
    {"GameEnd", runReport("stagenow: 1 star: 4")},
    {"GameEnd", runReport("stagenow: 1 star: 1 getcoin: -9")},
    {"GameEnd", runReport("stagenow: 1 star: 1 revive: -1")},
    {"GameEnd", "stagenow: 1 star: 1"},
    {"StageUnlock", "stage: 6"},
    {"StageUnlock", "stage: 7"},
    {"AttributeUp", "attributeid: 204"},
    {"RoleBuy", "roleid: 10001"},
    {"RoleBuy", "roleid: 10003"},
    {"RoleUp", "roleid: 10001"},
    {"RoleUp", "roleid: 10002"},
    {"RoleChange", "roleid: 10004"},
    {"ExtractionCard", "method: 1"},
    {"ComposeCard", "marka: 2 markb: 2"},
    {"ComposeCard", "marka: 1 markb: 2"},
    {"ComposeCard", "marka: 2 markb: 3"},
    {"ComposeCard", "marka: 2 markb: 4"},
    {"ComposeCard", "marka: 5 markb: 6"},
    {"ComposeCard", "marka: 2 markb: 51"},
    {"EquipCard", "redid: 2 yellowid: 3 blueid: 0"},
    {"EquipCard", "redid: 51 yellowid: 0 blueid: 0"},
    {"SellCard", "markid: '2,2'"},
    {"SellCard", "markid: '2,1'"},
    {"SellCard", "markid: '2,'"},
    {"SellCard", "markid: '51'"},
    {"BuyItem", "itemid: 7"},
    {"BuyCoin", "price: 1"},
    {"BuyPower", "price: -1"},
    {"Lottery", "method: 2004"},
    {"GetTask", "taskid: 102"},
    {"GetTask", "taskid: 103"},
    {"GetActive", "activeid: 1"},
    {"GetActive", "activeid: 3"},
    {"GetActive", "activeid: 0"},
    {"MailGet", "mailtype: 2 mailid: 51"},
    {"FriendSearch", "otherusername: 'nobody'"},
    {"FriendApply", "otherusername: 'cheat'"},
    {"FriendAdd", "addtype: 1 otherusername: 'other'"},
    {"FriendDel", "otherusername: 'vqk'"},
    {"SendPower", "othusername: 'other'"},
    {"PvpMatchingPay", "paytype: 105"},
};

// Every request runs against the same two accounts, so a new entry in the table must be forbidden
// in exactly the state prepared here.
TEST_F(Refusals, ARefusedRequestChangesNothing) {
    player("other", [](Account& account) {
        // Starting at 50 keeps this player's card and mail apart from the low numbers of "cheat":
        // a request that names 51 reaches for something owned by somebody else.
        account.lastMark = account.lastMailId = 50;
        account.addCard(5008);
    });
    service().sendMail("other", "Not for you", {asset::kCoin, 1});
    Client me = player("cheat", [](Account& account) {
        account.diamond = 0;
        account.clearStages(4, 1);
        account.roles[role::kPomble] = 15;
        account.run = server::Run{kStageRun};
        account.count(Deed::kEndlessRuns, 3);
        account.slot(Color::kRed) = account.addCard(5008).mark;
        // With marks counted from 1, the equipped card is 1 and these are 2 to 6. Cards 2 and 3
        // then differ in level, 2 and 4 in id, and 5 and 6 are equal at level 5, which gives each
        // ComposeCard entry its own reason to fail.
        for (const auto& [id, level] : {std::pair{5008, 1}, {5008, 2}, {5001, 1}, {5001, 5}, {5001, 5}}) {
            account.addCard(id, level);
        }
        account.bag = 6;
    });
    // These claims come before the snapshot, so GetTask 102 and GetActive 1 in the table are
    // second claims of the same reward.
    me.ask<GetTask_Ack>("taskid: 101");
    me.ask<GetTask_Ack>("taskid: 102");
    me.ask<GetActive_Ack>("activeid: 1");

    // The other account is included because a refused gift, sale or friend request could also
    // leave its mark there.
    const auto state = [&] { return toJson(service().account("cheat")) + toJson(service().account("other")); };
    // Taken once and not renewed in the loop: after one request that changes something, the later
    // ones fail as well, and the first failure is the one to look at.
    const std::string before = state();
    ::testing::internal::CaptureStderr();
    for (const Request& request : kForbidden) {
        SCOPED_TRACE(request.key + " {" + request.fields + "}");
        // The kind of refusal is left open here, since the table mixes logins with game requests.
        EXPECT_GE(me.typeOf(request.key, request.fields), 1);
        EXPECT_EQ(state(), before);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "each is turned down by a rule, not by a fault";

    // This run has its report already, so another one finds no run to end. Getting kRefused and
    // not kBadToken also shows that the session outlived the failed logins above.
    me.playStage(1, 1);
    EXPECT_EQ(me.typeOf("GameEnd", runReport("stagenow: 1 star: 1")), reply::kRefused) << "one report for one run";
}

TEST_F(Refusals, ANicknameIsPrintableAndAtMostTwelveWide) {
    // A bare client is used because player() would already have given the account a nickname.
    Client me(server->port());
    me.logIn("namer");
    // A Chinese character is two wide: six of them and an "a" make 13, one too many. The two
    // escaped bytes are the start of a three-byte UTF-8 character, and the last three names all
    // read "npc" once punctuation is left out.
    for (const std::string bad :
         {"", "   ", "Thirteen wide", "a\\nb", "\\xe4\\xb8", "小小小小小小a", "npc", "npc,", "\"n:pc\",,"}) {
        EXPECT_EQ(me.typeOf("CreateRole", "nickname: '" + bad + "'"), reply::kRefused) << bad;
    }
    // Both are exactly 12 wide; the second counts 5 * 2 for the characters, plus the quote and the
    // "a". It replaces the first name, as the login below confirms.
    for (const std::string good : {"Twelve: wide", "小小小小小\\\"a"}) {
        EXPECT_LT(me.typeOf("CreateRole", "nickname: '" + good + "'"), 1) << good;
    }
    EXPECT_EQ(me.logIn("namer").nickname(), "小小小小小\"a");
}

TEST_F(Refusals, AnAccountSendsAFewFeedbackTextsADayAndThenHearsWhy) {
    constexpr int kFlood = 100;
    const TemporaryFolder folder;
    // The default database lives in memory; a file can still be read after the server is gone. The
    // restart has to come before the players are created, as it replaces the server that would
    // hold them.
    start(folder / "accounts.db");
    Client chatty = player("chatty");
    Client quiet = player("quiet");
    const auto send = [](Client& client) {
        const std::string longest = "contents: '" + std::string(1000, 'x') + "'";
        Feedback_Ack ack;
        EXPECT_TRUE(ack.ParseFromString(client.post("Feedback", client.encode("Feedback", longest))));
        return ack;
    };

    // The cap ends the loop even if nothing is ever refused, and 100 then fails the range below.
    // The refused text that stops the loop is not counted.
    int accepted = 0;
    while (accepted < kFlood && send(chatty).msgtype() < 1) ++accepted;
    EXPECT_THAT(accepted, ::testing::AllOf(::testing::Ge(3), ::testing::Le(10)));
    for (int more = 0; more < 10; ++more) {
        const Feedback_Ack refused = send(chatty);
        EXPECT_EQ(refused.msgtype(), reply::kRefused);
        EXPECT_EQ(refused.msginfo(), "Thank you! You can send more feedback tomorrow");
    }
    EXPECT_LT(send(quiet).msgtype(), 1) << "each account has a bound of its own";
    // The server reads this variable as its clock, so a day passes at once.
    now += kDay;
    EXPECT_LT(send(chatty).msgtype(), 1) << "and a new one each day";

    // The server is shut down before its file is opened here.
    server.reset();
    Database database(folder / "accounts.db");
    // The extra one is the text of the next day: with 5 accepted on the first day, 6 rows are
    // expected. Refused texts must not be stored.
    EXPECT_EQ(database.number("SELECT count(*) FROM feedback WHERE username = 'chatty'"), accepted + 1);
}

TEST_F(Refusals, WhatIsNoRequestIsRefusedWithStatus200) {
    Client me = player("noisy");
    const std::string good = me.encode("Mail", "");
    const std::string form = "application/x-www-form-urlencoded";
    // The control for the rest: this body is valid, and so is the form content type.
    EXPECT_EQ(typeOfReply(me.post("Mail", good, form)), reply::kNotices);

    EXPECT_EQ(typeOfReply(me.post("mail", good)), reply::kRefused);
    EXPECT_EQ(typeOfReply(me.post("", good)), reply::kRefused);
    EXPECT_EQ(typeOfReply(me.post("Mail%0A", good)), reply::kRefused);
    EXPECT_EQ(typeOfReply(me.post("Mail", "")), reply::kRefused);
    // Each of these bytes says that another follows, so the first protobuf tag never ends.
    EXPECT_EQ(typeOfReply(me.post("Mail", "\xff\xff\xff")), reply::kRefused);
    EXPECT_EQ(typeOfReply(me.post("Mail", good, "multipart/form-data; boundary=x")), reply::kRefused);
    std::string huge;
    while (huge.size() < 1'000'000) huge += good;  // Repeating a field is valid, so only the size is wrong.
    // The content type is the one accepted above, which leaves the size as the only difference.
    EXPECT_EQ(typeOfReply(me.post("Mail", huge, form)), reply::kRefused);
}

TEST_F(Refusals, AnotherMethodIsTurnedAwayBeforeItsBodyIsRead) {
    httplib::Client http("127.0.0.1", server->port());
    // The library, left to itself, would refuse this length with 413, and unpack any shorter body without limit.
    const httplib::Result result = http.Put("/Mail", {{"Content-Length", "999999999"}}, "", "text/plain");
    ASSERT_TRUE(result);
    // The status and the text show that the server's own check answered, ahead of the library's
    // check of the length.
    EXPECT_EQ(result->status, 400);
    EXPECT_THAT(result->body, ::testing::HasSubstr("game server"));
}

TEST_F(Refusals, OnlyTheLatestTokenWorks) {
    Client first = player("twice");
    Client second(server->port());
    // This client has not logged in yet, so it has no token to show.
    EXPECT_EQ(second.typeOf("Mail"), reply::kBadToken);
    second.logIn("twice");
    EXPECT_EQ(first.typeOf("Mail"), reply::kBadToken);
    second.ask<Mail_Ack>();

    // A new server with the same seed and the same first player would repeat the token if it were
    // drawn from the seeded numbers.
    start();
    EXPECT_NE(player("twice").token, first.token) << "the seed has no bearing on tokens";
}

}  // namespace
}  // namespace server::test
