// Finding, adding and removing friends, and their help in a run.

#include "ApplyPlayer_Ack.pb.h"
#include "ApplyPlayer_Req.pb.h"
#include "FriendAdd_Ack.pb.h"
#include "FriendAdd_Req.pb.h"
#include "FriendApply_Ack.pb.h"
#include "FriendApply_Req.pb.h"
#include "FriendDel_Ack.pb.h"
#include "FriendDel_Req.pb.h"
#include "FriendHelp_Ack.pb.h"
#include "FriendHelp_Req.pb.h"
#include "FriendSearch_Ack.pb.h"
#include "FriendSearch_Req.pb.h"
#include "NearPlayer_Ack.pb.h"
#include "NearPlayer_Req.pb.h"
#include "engine/core/Log.h"
#include "network/messages/Exchange.h"
#include "network/messages/ReplyEffects.h"

using namespace protodoc;

namespace {

// Each pair is tied to its key once, here, so the request and reply handlers below cannot disagree
// about where the closure is stored. The reply labels are only log text; their mixed capitals
// carry no meaning.
constexpr Exchange<NearPlayer_Req, NearPlayer_Ack> kNearPlayer{{"NearPlayer", "NearPlayer", "NearPlayer_ack"}};
constexpr Exchange<ApplyPlayer_Req, ApplyPlayer_Ack> kApplyPlayer{{"ApplyPlayer", "ApplyPlayer", "ApplyPlayer_ack"}};
constexpr Exchange<FriendApply_Req, FriendApply_Ack> kFriendApply{{"FriendApply", "FriendApply", "friendApply_ack"}};
constexpr Exchange<FriendAdd_Req, FriendAdd_Ack> kFriendAdd{{"FriendAdd", "FriendAdd", "friendAdd_ack"}};
constexpr Exchange<FriendSearch_Req, FriendSearch_Ack> kFriendSearch{
    {"FriendSearch", "FriendSearch", "friendSearch_ack"}};
constexpr Exchange<FriendDel_Req, FriendDel_Ack> kFriendDel{{"FriendDel", "FriendDel", "friendDel_ack"}};
constexpr Exchange<FriendHelp_Req, FriendHelp_Ack> kFriendHelp{{"FriendHelp", "FriendHelp", "friendHelp_ack"}};

}  // namespace

// Longitude comes first. Both arguments are floats, so the compiler does not notice a swapped
// call.
void Network::do_NearPlayer_Req(float lng, float lat, AckUIHandler closure) {
    auto request = kNearPlayer.newRequest();
    request.set_lng(lng);
    request.set_lat(lat);
    kNearPlayer.send(request, std::move(closure));
}

void Network::do_NearPlayer_Ack(const std::string& body) {
    kNearPlayer.receive(body, [](const NearPlayer_Ack& reply, Player& player) {
        // The nearby list is rebuilt from the reply: five rows give five new records in the same
        // order, and no rows give an empty list. A refused reply leaves the previous neighbours in
        // place.
        refill(player.getNearbyFriendList(), reply.nearlist(), [](FriendListItem& neighbour, const auto& row) {
            // copyPlayerRow fills user name, nickname and this week's score; the lines after it
            // add what only some kinds of row carry.
            copyPlayerRow(neighbour, row);
            neighbour.distance = row.distance();
            neighbour.applyToday = row.applytoday();
        });
    });
}

void Network::do_ApplyPlayer_Req(AckUIHandler closure) {
    kApplyPlayer.send(kApplyPlayer.newRequest(), std::move(closure));
}

void Network::do_ApplyPlayer_Ack(const std::string& body) {
    kApplyPlayer.receive(body, [](const ApplyPlayer_Ack& reply, Player& player) {
        // Applicants need nothing beyond the shared fields, so distance and applyToday keep the
        // values that create gave them.
        refill(player.getApplyFriendList(), reply.applylist(),
               [](FriendListItem& applicant, const auto& row) { copyPlayerRow(applicant, row); });
    });
}

void Network::do_FriendApply_Req(const std::string& username, AckUIHandler closure) {
    auto request = kFriendApply.newRequest();
    request.set_otherusername(username);
    kFriendApply.send(request, std::move(closure));
}

void Network::do_FriendApply_Ack(const std::string& body) {
    // Nothing in the player's lists changes here; the closure learns that the reply has arrived
    // and updates its screen if it needs to.
    kFriendApply.receive(body);
}

void Network::do_FriendAdd_Req(int addtype, const std::string& username, AckUIHandler closure) {
    auto request = kFriendAdd.newRequest();
    request.set_addtype(addtype);
    // Clearing concerns all applications rather than one player, so the field is left unset and
    // the username argument is ignored. For the other add types the username says whose
    // application is meant.
    if (addtype != kClearApplications) request.set_otherusername(username);
    kFriendAdd.send(request, std::move(closure));
}

void Network::do_FriendAdd_Ack(const std::string& body) {
    // The application list is not edited by this reply. It is next rebuilt by do_ApplyPlayer_Ack.
    kFriendAdd.receive(body);
}

void Network::do_FriendSearch_Req(const std::string& username, AckUIHandler closure) {
    auto request = kFriendSearch.newRequest();
    request.set_otherusername(username);
    kFriendSearch.send(request, std::move(closure));
}

void Network::do_FriendSearch_Ack(const std::string& body) {
    kFriendSearch.receive(body, [](const FriendSearch_Ack& reply, Player& player) {
        // A search returns one player in the reply itself, not in rows, and under names such as
        // otherusername. copyPlayerRow expects username and nickname, so the fields are copied by
        // hand.
        const auto found = FriendListItem::create();
        found->userName = reply.otherusername();
        found->nickname = reply.othernickname();
        found->weekScore = reply.tswkscore();
        found->distance = reply.distance();
        found->applyToday = reply.applytoday();
        // Assignment replaces the earlier result, so after an accepted reply the list holds
        // exactly this one record. A refused search skips the lambda and leaves the earlier
        // result, so the list alone does not tell whether the last search succeeded.
        player.getSearchFriendList() = {found};
    });
}

void Network::do_FriendDel_Req(const std::string& username, AckUIHandler closure) {
    auto request = kFriendDel.newRequest();
    request.set_otherusername(username);
    kFriendDel.send(request, std::move(closure));
}

void Network::do_FriendDel_Ack(const std::string& body) {
    // The removed friend is not taken out of any list here; do_FriendRanklist_Ack rebuilds the
    // friend ranking from the server's rows.
    kFriendDel.receive(body);
}

void Network::do_FriendHelp_Req(AckUIHandler closure) {
    engine::log("do_FriendHelp_Req-----------------------------------------");
    // Does by hand what send does, with log lines around the registration. The closure must be
    // registered before transmit, so that it is already in place when the reply comes in.
    registerAckUIHandler(kFriendHelp.key, std::move(closure));
    engine::log("do_FriendHelp_Req==================================");
    kFriendHelp.transmit(kFriendHelp.newRequest());
}

void Network::do_FriendHelp_Ack(const std::string& body) {
    kFriendHelp.receive(body, [](const FriendHelp_Ack& reply, Player& player) {
        // Helpers have their own record type, but it shares the three field names that
        // copyPlayerRow writes, so the same helper function serves it.
        refill(player.getFriendHelpList(), reply.friendlist(), [](FriendHelpItem& helper, const auto& row) {
            copyPlayerRow(helper, row);
            helper.helpTimes = row.helptimes();
            helper.helpCost = row.helpcost();
            helper.roleId = row.roleid();
            helper.cardId = row.cardid();
        });
    });
}
