// Roles and buddy cards. Their screens, not these handlers, remove what was sold or fused and add a bought role.

#include "ComposeCard_Ack.pb.h"
#include "ComposeCard_Req.pb.h"
#include "EquipCard_Ack.pb.h"
#include "EquipCard_Req.pb.h"
#include "ExtractionCard_Ack.pb.h"
#include "ExtractionCard_Req.pb.h"
#include "MyRoles_Ack.pb.h"
#include "MyRoles_Req.pb.h"
#include "RoleBuy_Ack.pb.h"
#include "RoleBuy_Req.pb.h"
#include "RoleChange_Ack.pb.h"
#include "RoleChange_Req.pb.h"
#include "RoleUp_Ack.pb.h"
#include "RoleUp_Req.pb.h"
#include "SellCard_Ack.pb.h"
#include "SellCard_Req.pb.h"
#include "network/messages/Exchange.h"
#include "network/messages/ReplyEffects.h"

using namespace protodoc;

namespace {

// The inner braces fill the MessageKey base in the order key, request label, reply label;
// secretReply keeps its default of false. The key goes to sendData and is also what the closure is
// registered and called under, while the two labels only appear in the log, so their differing
// capitals do not affect routing.
constexpr Exchange<MyRoles_Req, MyRoles_Ack> kMyRoles{{"MyRoles", "MyRoles", "myRoles_ack"}};
constexpr Exchange<RoleBuy_Req, RoleBuy_Ack> kRoleBuy{{"RoleBuy", "RoleBuy", "roleBuy_ack"}};
constexpr Exchange<RoleUp_Req, RoleUp_Ack> kRoleUp{{"RoleUp", "RoleUp", "roleUp_ack"}};
constexpr Exchange<RoleChange_Req, RoleChange_Ack> kRoleChange{{"RoleChange", "RoleChange", "roleChange_ack"}};
constexpr Exchange<EquipCard_Req, EquipCard_Ack> kEquipCard{{"EquipCard", "EquipCard", "equipCard_ack"}};
constexpr Exchange<SellCard_Req, SellCard_Ack> kSellCard{{"SellCard", "SellCard", "sellCard_ack"}};
constexpr Exchange<ComposeCard_Req, ComposeCard_Ack> kComposeCard{{"ComposeCard", "ComposeCard", "composeCard_ack"}};
constexpr Exchange<ExtractionCard_Req, ExtractionCard_Ack> kExtractionCard{
    {"ExtractionCard", "ExtractionCard", "ExtractionCard_ack"}};

}  // namespace

void Network::do_MyRoles_Req(AckUIHandler closure) {
    kMyRoles.send(kMyRoles.newRequest(), std::move(closure));
}

void Network::do_MyRoles_Ack(const std::string& body) {
    // refill clears the role list before adding rows, so an accepted reply without rows leaves it
    // empty. A refused reply skips the lambda and keeps the old list.
    kMyRoles.receive(body, [](const MyRoles_Ack& reply, Player& player) {
        refill(player.getRoleList(), reply.myroles(), [](RoleListItem& role, const auto& row) {
            role.roleId = row.id();
            role.level = row.level();
        });
    });
}

void Network::do_RoleBuy_Req(int roleid, AckUIHandler closure) {
    auto request = kRoleBuy.newRequest();
    request.set_roleid(roleid);
    kRoleBuy.send(request, std::move(closure));
}

void Network::do_RoleBuy_Ack(const std::string& body) {
    // storeCurrencies is a template; converting it to an Apply pointer picks the instance for
    // RoleBuy_Ack. It overwrites coin, diamond and rank score with the reply's values, so no price
    // is subtracted on the client.
    kRoleBuy.receive(body, storeCurrencies);
}

void Network::do_RoleUp_Req(int roleid, AckUIHandler closure) {
    auto request = kRoleUp.newRequest();
    request.set_roleid(roleid);
    kRoleUp.send(request, std::move(closure));
}

void Network::do_RoleUp_Ack(const std::string& body) {
    kRoleUp.receive(body, storeCurrencies);
}

void Network::do_RoleChange_Req(int roleid, AckUIHandler) {
    auto request = kRoleChange.newRequest();
    request.set_roleid(roleid);
    // transmit instead of send: no closure is registered and no wait layer is raised, so the
    // handler passed in is dropped. do_RoleChange_Ack has to match this by using digest, which
    // calls no UI handler, where receive would.
    kRoleChange.transmit(request);
}

void Network::do_RoleChange_Ack(const std::string& body) {
    kRoleChange.digest(body);
}

void Network::do_EquipCard_Req(int redMark, int yellowMark, int blueMark, AckUIHandler closure) {
    auto request = kEquipCard.newRequest();
    request.set_redid(redMark);
    request.set_yellowid(yellowMark);
    request.set_blueid(blueMark);
    kEquipCard.send(request, std::move(closure));
}

void Network::do_EquipCard_Ack(const std::string& body) {
    // Without an apply function the reply still goes through Player::msgInfo and the log, and the
    // closure still runs. The three marks sent are not written to the player here.
    kEquipCard.receive(body);
}

void Network::do_SellCard_Req(const std::string& marks, AckUIHandler closure) {
    auto request = kSellCard.newRequest();
    request.set_markid(marks);
    kSellCard.send(request, std::move(closure));
}

void Network::do_SellCard_Ack(const std::string& body) {
    // Coin is the one balance taken from this reply, unlike the role purchases, which also store
    // diamond and rank score.
    kSellCard.receive(body, [](const SellCard_Ack& reply, Player& player) { player.setCoin(reply.coin()); });
}

void Network::do_ComposeCard_Req(int markA, int markB, AckUIHandler closure) {
    auto request = kComposeCard.newRequest();
    request.set_marka(markA);
    request.set_markb(markB);
    kComposeCard.send(request, std::move(closure));
}

void Network::do_ComposeCard_Ack(const std::string& body) {
    kComposeCard.receive(body, [](const ComposeCard_Ack& reply, Player& player) {
        storeCurrencies(reply, player);
        player.setFriendShip(reply.friendship());
        // gettime becomes the card's createTime, narrowed to int in makeBuddy. addNewBuddy appends
        // the card to the buddy list and flags it as new.
        addNewBuddy(player, reply.mark(), reply.id(), reply.level(), reply.gettime());
        // This keeps the card's id, whereas do_ExtractionCard_Ack keeps a mark, so the two stored
        // values are not interchangeable.
        player.setCompoundBuddyId(reply.id());
    });
}

void Network::do_ExtractionCard_Req(int method, AckUIHandler closure) {
    auto request = kExtractionCard.newRequest();
    request.set_method(method);
    kExtractionCard.send(request, std::move(closure));
}

void Network::do_ExtractionCard_Ack(const std::string& body) {
    kExtractionCard.receive(body, [](const ExtractionCard_Ack& reply, Player& player) {
        storeCurrencies(reply, player);
        for (const auto& card : reply.cards()) {
            // No time is passed, so createTime takes its default of 0, unlike for a composed card.
            addNewBuddy(player, card.mark(), card.id(), card.level());
            // Overwritten on each pass, so the last card wins: marks 7, 8 and 9 leave 9. A reply
            // without cards keeps the earlier mark.
            player.setSummonBuddyMark(card.mark());
        }
    });
}
