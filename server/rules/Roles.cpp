// The playable roles and the player's three attributes.
#include "AttributeUp_Ack.pb.h"
#include "AttributeUp_Req.pb.h"
#include "MyRoles_Ack.pb.h"
#include "MyRoles_Req.pb.h"
#include "RoleBuy_Ack.pb.h"
#include "RoleBuy_Req.pb.h"
#include "RoleChange_Ack.pb.h"
#include "RoleChange_Req.pb.h"
#include "RoleUp_Ack.pb.h"
#include "RoleUp_Req.pb.h"
#include "server/rules/Router.h"
#include "server/rules/Wallet.h"

namespace server {
namespace {

using namespace protodoc;

constexpr int kZuzuUnlockScore = 400'000;
/// The level of a role that is unlocked and not bought.
constexpr int kUnlockedLevel = -1;
constexpr const char* kNotOwned = "That character is not yours";

// A role that is not owned counts as below the top, so the table is read for owned roles alone.
bool isAtTopLevel(const Call& call, int roleId) {
    const auto owned = call.me.roles.find(roleId);
    return owned != call.me.roles.end() && owned->second >= call.world.tables.roles.at(roleId).maxLevel();
}

/// Whether the role is on sale at its lower price. The client applies the same two rules without telling.
bool isUnlocked(const Call& call, int roleId) {
    switch (roleId) {
        // The best score of all time counts, and the bound is included: 400,000 unlocks the role,
        // 399,999 does not.
        case role::kZuzu: return call.me.best.score >= kZuzuUnlockScore;
        case role::kNimbo: return isAtTopLevel(call, role::kPomble) && isAtTopLevel(call, role::kZuzu);
        default: return false;
    }
}

void myRoles(Call& call, const MyRoles_Req&, MyRoles_Ack& ack) {
    for (const auto& [id, role] : call.world.tables.roles) {
        const bool owned = call.me.roles.contains(id);
        // A role that is neither owned nor unlocked is left out of the reply, so the client gets
        // three cases: a real level, -1, or no row.
        if (!owned && !isUnlocked(call, id)) continue;
        auto& row = *ack.add_myroles();
        row.set_id(id);
        row.set_level(owned ? call.me.roles.at(id) : kUnlockedLevel);
    }
}

void roleBuy(Call& call, const RoleBuy_Req& req, RoleBuy_Ack&) {
    const Tables::Role& role = requireEntry(call.world.tables.roles, req.roleid(), "No such character");
    require(!call.me.roles.contains(req.roleid()), "That character is already yours");
    // The unlock is worked out afresh at each purchase and stored nowhere. The charge comes before
    // the role is added, so a refused payment leaves the player without it.
    charge(call.world, call.me, isUnlocked(call, req.roleid()) ? role.unlockedPrice : role.price);
    call.me.roles[req.roleid()] = 1;
}

void roleUp(Call& call, const RoleUp_Req& req, RoleUp_Ack&) {
    // This refuses a role the player lacks before the table is read with `at`, which would throw
    // something other than a Refusal. `level` refers to the number in the account's map, so a
    // change to it is kept there.
    int& level = requireEntry(call.me.roles, req.roleid(), kNotOwned);
    upgrade(call.world, call.me, call.world.tables.roles.at(req.roleid()).upgrades, level);
    // Counted last, so an upgrade that is refused does not add to the deed.
    call.me.count(Deed::kRoleUpgrades);
}

void roleChange(Call& call, const RoleChange_Req& req, RoleChange_Ack&) {
    require(call.me.roles.contains(req.roleid()), kNotOwned);
    call.me.roleId = req.roleid();
}

void attributeUp(Call& call, const AttributeUp_Req& req, AttributeUp_Ack&) {
    // The id is looked up among the player's own attributes, so an unknown one is refused here,
    // before it reaches the table.
    int& level = requireEntry(call.me.attributes, req.attributeid(), "No such attribute");
    upgrade(call.world, call.me, call.world.tables.attributes.at(req.attributeid()), level);
    call.me.count(Deed::kAttributeUpgrades);
}

}  // namespace

void addRoleRules(Router& router) {
    router.add(myRoles);
    router.add(roleBuy);
    router.add(roleUp);
    router.add(roleChange);
    router.add(attributeUp);
}

}  // namespace server
