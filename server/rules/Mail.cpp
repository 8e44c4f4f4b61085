// The two mailboxes. Every mail carries a gift, and goes when that is taken.
#include "server/rules/Mail.h"

#include <algorithm>

#include "MailGet_Ack.pb.h"
#include "MailGet_Req.pb.h"
#include "Mail_Ack.pb.h"
#include "Mail_Req.pb.h"
#include "server/rules/Router.h"
#include "server/rules/Wallet.h"

namespace server {
namespace {

using namespace protodoc;

constexpr Time kFriendMailLife = 7 * kDay;
constexpr Time kSystemMailLife = 30 * kDay;

constexpr int kFriendBox = 1;
constexpr int kSystemBox = 2;
/// The mail id that stands for the whole box.
constexpr int kEveryMail = 0;
// The `getway` by which a reply replaces a box on the client.
constexpr int kFriendBoxFollows = 3;
constexpr int kSystemBoxFollows = 4;

int boxOf(const Mail& mail) {
    return mail.sender.empty() ? kSystemBox : kFriendBox;
}

template <class Row>
void describe(const Mail& mail, Row& row) {
    row.set_mailid(mail.id);
    row.set_content(mail.text);
    row.set_itemtype(mail.gift.type);
    row.set_itemnum(mail.gift.amount);
    row.set_removetime(mail.expiresAt);
    if constexpr (requires { row.set_friendname(""); }) row.set_friendname(mail.sender);
}

void listMail(Call& call, const Mail_Req&, Mail_Ack& ack) {
    for (auto mail = call.me.mail.rbegin(); mail != call.me.mail.rend(); ++mail) {
        boxOf(*mail) == kFriendBox ? describe(*mail, *ack.add_friendmail()) : describe(*mail, *ack.add_systemmail());
    }
}

void mailGet(Call& call, const MailGet_Req& req, MailGet_Ack& ack) {
    require(req.mailtype() == kFriendBox || req.mailtype() == kSystemBox, "No such mailbox");
    const bool wholeBox = req.mailid() == kEveryMail;
    const auto isTaken = [&](const Mail& mail) {
        return boxOf(mail) == req.mailtype() && (wholeBox || mail.id == req.mailid());
    };
    for (const Mail& mail : call.me.mail) {
        if (isTaken(mail)) grantAndList(call.world, call.me, mail.gift, ack);
    }
    const auto taken = static_cast<int>(std::erase_if(call.me.mail, isTaken));
    require(wholeBox || taken > 0, "That mail is gone");
    call.me.count(Deed::kMailTaken, taken);
    // The box that follows is empty now. After a single take the client removes the row itself.
    if (wholeBox) ack.set_getway(req.mailtype() == kFriendBox ? kFriendBoxFollows : kSystemBoxFollows);
}

}  // namespace

void deliverMail(const World& world, Account& to, const std::string& text, Reward gift, const std::string& sender) {
    if (to.isComputer) return;
    const Time life = sender.empty() ? kSystemMailLife : kFriendMailLife;
    to.mail.push_back({++to.lastMailId, sender, text, gift, world.now + life});
}

void addMailRules(Router& router) {
    router.add(listMail);
    router.add(mailGet);
}

}  // namespace server
