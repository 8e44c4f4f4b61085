// The rankings, power gifts between friends, and mail.

#include "FriendRanklist_Ack.pb.h"
#include "FriendRanklist_Req.pb.h"
#include "LastRanklist_Ack.pb.h"
#include "LastRanklist_Req.pb.h"
#include "MailGet_Ack.pb.h"
#include "MailGet_Req.pb.h"
#include "Mail_Ack.pb.h"
#include "Mail_Req.pb.h"
#include "MySend_Ack.pb.h"
#include "MySend_Req.pb.h"
#include "SendPower_Ack.pb.h"
#include "SendPower_Req.pb.h"
#include "WorldRanklist_Ack.pb.h"
#include "WorldRanklist_Req.pb.h"
#include "network/messages/Exchange.h"
#include "network/messages/ReplyEffects.h"
#include "view/battle/control/BattleControl.h"

using namespace protodoc;

namespace {

// The strings are key, request label and reply label, in that order. The key routes the message
// and its closure; the labels are used for logging alone.
constexpr Exchange<FriendRanklist_Req, FriendRanklist_Ack> kFriendRanklist{
    {"FriendRanklist", "FriendRanklist", "friendRanklist_ack"}};
constexpr Exchange<WorldRanklist_Req, WorldRanklist_Ack> kWorldRanklist{
    {"WorldRanklist", "WorldRanklist", "worldRanklist_ack"}};
constexpr Exchange<LastRanklist_Req, LastRanklist_Ack> kLastRanklist{
    {"LastRanklist", "LastRanklist", "LastRanklist_Ack"}};
constexpr Exchange<SendPower_Req, SendPower_Ack> kSendPower{{"SendPower", "SendPower", "sendPower_ack"}};
constexpr Exchange<MySend_Req, MySend_Ack> kMySend{{"MySend", "MySend", "mySend_ack"}};
// Only the request label is in lower case. The key stays "Mail", and that is what the network
// layer receives.
constexpr Exchange<Mail_Req, Mail_Ack> kMail{{"Mail", "mail", "mail_ack"}};
constexpr Exchange<MailGet_Req, MailGet_Ack> kMailGet{{"MailGet", "MailGet", "mailGet_ack"}};

/// `getway` of a "MailGet" reply: the mailbox that it carries.
constexpr int kCarriesFriendMail = 3;
// A getway other than 3 or 4 leaves both mailboxes as they are.
constexpr int kCarriesSystemMail = 4;

// One function for both mailboxes, whose row types may differ. The old mails are dropped first, so
// the rows must be the complete mailbox and not just the changes.
template <typename Rows>
void storeMailbox(auto& mailbox, const Rows& rows) {
    refill(mailbox, rows, [](MailListItem& mail, const auto& row) {
        mail.mailId = row.mailid();
        mail.content = row.content();
        mail.itemType = row.itemtype();
        mail.itemNum = row.itemnum();
        mail.removeTime = row.removetime();
        // Decided at compile time for each row type: a type without friendname skips the
        // assignment, and friendName keeps what create gave it. This works because row is a
        // generic parameter; with a concrete type the missing member would be a compile error.
        if constexpr (requires { row.friendname(); }) mail.friendName = row.friendname();
    });
}

}  // namespace

void Network::do_FriendRanklist_Req(AckUIHandler closure) {
    kFriendRanklist.send(kFriendRanklist.newRequest(), std::move(closure));
}

void Network::do_FriendRanklist_Ack(const std::string& body) {
    kFriendRanklist.receive(body, [](const FriendRanklist_Ack& reply, Player& player) {
        // This flag comes with the ranking; do_MySend_Ack, which answers a change of the setting,
        // does not write it.
        player.setIsSendPower(reply.mysend());
        refill(player.getFriendRankList(), reply.friendlist(), [](FriendListItem& ranked, const auto& row) {
            copyPlayerRow(ranked, row);
            ranked.sendPower = row.sendpower();
            ranked.nextTime = row.nexttime();
            ranked.scoreType = row.scoretype();
        });
        // Must follow refill, or the battle would receive the previous ranking. Being inside the
        // lambda, it is skipped for a refused reply, so both lists then stay as they were.
        BattleControl::getInstance()->getFriendPassList() = player.getFriendRankList();
    });
}

void Network::do_WorldRanklist_Req(int ranktype, int wrtime, AckUIHandler closure) {
    auto request = kWorldRanklist.newRequest();
    request.set_ranktype(ranktype);
    // The counterpart of this value comes back in the reply's wrtime, which do_WorldRanklist_Ack
    // stores with setWorldRankTimes.
    request.set_wrtime(wrtime);
    kWorldRanklist.send(request, std::move(closure));
}

void Network::do_WorldRanklist_Ack(const std::string& body) {
    kWorldRanklist.receive(body, [](const WorldRanklist_Ack& reply, Player& player) {
        player.setMyRank(reply.myrank());
        player.setWorldRankTimes(reply.wrtime());
        // Replaces the whole list, whichever ranktype was asked for, so results of two rank types
        // are not kept side by side.
        refill(player.getWorldRankList(), reply.worldlist(),
               [](FriendListItem& ranked, const auto& row) { copyPlayerRow(ranked, row); });
    });
}

void Network::do_LastRanklist_Req(AckUIHandler closure) {
    player().getPlayerId();  // Not sent; reading it logs a bad id.
    kLastRanklist.send(kLastRanklist.newRequest(), std::move(closure));
}

void Network::do_LastRanklist_Ack(const std::string& body) {
    kLastRanklist.receive(body, [](const LastRanklist_Ack& reply, Player& player) {
        player.setMyRankLast(reply.myrank());
        // Reads lswkscore instead of tswkscore but writes it to the same weekScore field. A row
        // with lswkscore 1200 gives weekScore 1200, so the meaning of that field depends on which
        // list the record is in.
        storeLastWeekRanking(reply.friendlist(), player);
    });
}

void Network::do_SendPower_Req(const std::string& username, AckUIHandler closure) {
    auto request = kSendPower.newRequest();
    // The field is spelled othusername in this message, unlike otherusername in the friend
    // messages.
    request.set_othusername(username);
    kSendPower.send(request, std::move(closure));
}

void Network::do_SendPower_Ack(const std::string& body) {
    // No balance or list changes here. Which friends can be sent power again is read from
    // sendPower and nextTime in the next friend ranking.
    kSendPower.receive(body);
}

void Network::do_MySend_Req(bool powerstate, AckUIHandler closure) {
    auto request = kMySend.newRequest();
    request.set_powerstate(powerstate);
    kMySend.send(request, std::move(closure));
}

void Network::do_MySend_Ack(const std::string& body) {
    kMySend.receive(body);
}

void Network::do_Mail_Req(AckUIHandler closure) {
    kMail.send(kMail.newRequest(), std::move(closure));
}

void Network::do_Mail_Ack(const std::string& body) {
    kMail.receive(body, [](const Mail_Ack& reply, Player& player) {
        // Both mailboxes are replaced together, and one without rows becomes empty.
        storeMailbox(player.getFriendMailList(), reply.friendmail());
        storeMailbox(player.getSystemMailList(), reply.systemmail());
    });
}

void Network::do_MailGet_Req(int mailtype, int mailid, AckUIHandler closure) {
    auto request = kMailGet.newRequest();
    request.set_mailtype(mailtype);
    request.set_mailid(mailid);
    kMailGet.send(request, std::move(closure));
}

void Network::do_MailGet_Ack(const std::string& body) {
    kMailGet.receive(body, [](const MailGet_Ack& reply, Player& player) {
        // The values are new balances, not amounts to add. A reply with only coin 1100 sets coin
        // to 1100 and leaves the other balances alone; without the has_ checks the absent fields
        // would be stored as their defaults.
        if (reply.has_power()) player.setPower(reply.power());
        if (reply.has_coin()) player.setCoin(reply.coin());
        if (reply.has_diamond()) player.setDiamond(reply.diamond());
        if (reply.has_friendship()) player.setFriendShip(reply.friendship());
        if (reply.has_rankscore()) player.setRankScore(reply.rankscore());
        // Comes after the balances, so that the setters above cannot overwrite what applying a
        // reward changes. The returned records are not needed here.
        grantRewards(reply.items());
        // The check on getway matters because refill clears its list: storing a mailbox that the
        // reply does not carry would empty it. With getway 3 only the friend mails are replaced
        // and the system mails stay.
        if (reply.getway() == kCarriesFriendMail) storeMailbox(player.getFriendMailList(), reply.friendmail());
        if (reply.getway() == kCarriesSystemMail) storeMailbox(player.getSystemMailList(), reply.systemmail());
    });
}
