#pragma once

#include <google/protobuf/message.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "server/rules/World.h"

namespace server {

/// One request of a player who is logged in.
struct Call {
    World& world;
    Account& me;
    /// The address that the request came from.
    const std::string& peer;
};

/// Leads each request to the rule for its key, and does what all requests share: it decodes the message, checks the
/// token, and fills the reply's balances and badges. A rule sets only the fields that are its own.
class Router {
public:
    /// Whether the client reads notices from a reply.
    enum class Notices { kRead, kIgnored };

    /// Knows the rules of every feature.
    Router();

    /// The serialised reply. Throws a Refusal.
    std::string answer(World& world, std::string_view key, std::string_view body, const std::string& peer) const;

    /// A reply that every reply message can read, since all begin with the same two fields.
    static std::string encode(const Refusal& refusal);
    /// Refuses a body that is not that message.
    static void decode(std::string_view body, google::protobuf::Message& request);

    /// Adds the rule for the key of its request message.
    template <class Req, class Ack>
    void add(void (*rule)(Call&, const Req&, Ack&), Notices notices = Notices::kRead) {
        addRoute<Req, Ack>(notices, [rule](World& world, const Req& req, Ack& ack, const std::string& peer) {
            Call call{world, authenticate(world, req.token()), peer};
            rule(call, req, ack);
            return &call.me;
        });
    }

    /// Adds the one rule that needs no token. It returns the account that it has let in.
    template <class Req, class Ack>
    void addLogin(Account& (*rule)(World&, const Req&, Ack&)) {
        addRoute<Req, Ack>(Notices::kRead, [rule](World& world, const Req& req, Ack& ack, const std::string&) {
            return &rule(world, req, ack);
        });
    }

private:
    using Route = std::function<std::string(World&, std::string_view body, const std::string& peer)>;

    template <class Req, class Ack, class Rule>
    void addRoute(Notices notices, Rule rule) {
        m_routes[keyOf(*Req::descriptor())] = [=](World& world, std::string_view body, const std::string& peer) {
            Req req;
            decode(body, req);
            Ack ack;
            const Account& me = *rule(world, req, ack, peer);
            fillBalances(me, world.now, ack);
            if (notices == Notices::kRead) {
                ack.set_msgtype(reply::kNotices);
                ack.set_msginfo(noticesFor(world, me));
            }
            return ack.SerializeAsString();
        };
    }

    /// The client takes an absent balance for 0, so a reply gets every one for which it has a field.
    template <class Ack>
    static void fillBalances(const Account& me, Time now, Ack& ack) {
        if constexpr (requires { ack.set_coin(0); }) ack.set_coin(me.coin);
        if constexpr (requires { ack.set_diamond(0); }) ack.set_diamond(me.diamond);
        if constexpr (requires { ack.set_rankscore(0); }) ack.set_rankscore(me.rankScore);
        if constexpr (requires { ack.set_friendship(0); }) ack.set_friendship(me.friendship);
        if constexpr (requires { ack.set_power(0); }) ack.set_power(me.power);
        if constexpr (requires { ack.set_recovertime(0); }) ack.set_recovertime(me.secondsToNextPower(now));
        if constexpr (requires { ack.set_killscore(0); }) {
            ack.set_hp(me.attributes.at(attribute::kHp));
            ack.set_killscore(me.attributes.at(attribute::kAttack));
            ack.set_coinscore(me.attributes.at(attribute::kScore));
        }
    }

    static std::string keyOf(const google::protobuf::Descriptor& request);
    static Account& authenticate(World& world, const std::string& token);
    static std::string noticesFor(const World& world, const Account& me);

    std::map<std::string, Route, std::less<>> m_routes;
};

// Each feature's file adds its own rules.
void addBuddyRules(Router& router);
void addFriendRules(Router& router);
void addLoginRules(Router& router);
void addMailRules(Router& router);
void addProfileRules(Router& router);
void addRaceRules(Router& router);
void addRankRules(Router& router);
void addRoleRules(Router& router);
void addRunRules(Router& router);
void addShopRules(Router& router);
void addTaskRules(Router& router);

}  // namespace server
