#include "server/rules/Router.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/stubs/logging.h>

#include "PlayerExit_Ack.pb.h"
#include "server/rules/Tasks.h"

namespace server {
namespace {

constexpr int kMailNotice = -2;
constexpr int kChestNotice = -3;
constexpr int kPowerNotice = -5;
constexpr int kApplicantNotice = -10;
constexpr int kTaskNotice = -11;

}  // namespace

Router::Router() {
    for (auto addRules : {addBuddyRules, addFriendRules, addLoginRules, addMailRules, addProfileRules, addRaceRules,
                          addRankRules, addRoleRules, addRunRules, addShopRules, addTaskRules}) {
        addRules(*this);
    }
}

std::string Router::answer(World& world, std::string_view key, std::string_view body, const std::string& peer) const {
    const auto route = m_routes.find(key);
    require(route != m_routes.end(), "Unknown request");
    return route->second(world, body, peer);
}

std::string Router::encode(const Refusal& refusal) {
    protodoc::PlayerExit_Ack bare;
    bare.set_msgtype(refusal.type());
    bare.set_msginfo(refusal.what());
    return bare.SerializeAsString();
}

std::string Router::keyOf(const google::protobuf::Descriptor& request) {
    return request.name().substr(0, request.name().rfind("_Req"));
}

void Router::decode(std::string_view body, google::protobuf::Message& request) {
    const google::protobuf::LogSilencer silence;  // A stranger's garbage shall not fill the log.
    require(request.ParseFromArray(body.data(), static_cast<int>(body.size())), "That request cannot be read");
}

Account& Router::authenticate(World& world, const std::string& token) {
    const std::optional<std::string> username = world.store.holderOfToken(token);
    if (!username) throw Refusal("Please log in again", reply::kBadToken);
    return world.account(*username);
}

/// Every reply tells all of them, since the client drops the replies that cross a change of scene. Power is among
/// them because the client grows its own between replies, and may be a second ahead.
std::string Router::noticesFor(const World& world, const Account& me) {
    const std::pair<int, std::size_t> notices[] = {
        {kMailNotice, me.mail.size()},
        {kChestNotice, chestsWaiting(world.tables, me)},
        {kPowerNotice, me.power},
        {kApplicantNotice, me.applicants.size()},
        {kTaskNotice, taskIsClaimable(world.tables, me)},
    };
    std::string text;
    for (const auto& [type, value] : notices) {
        text += (text.empty() ? "" : "|") + std::to_string(type) + ":" + std::to_string(value);
    }
    return text;
}

}  // namespace server
