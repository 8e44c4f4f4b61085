/*
 * Finds accounts first among those already loaded and then in the store, so that one transaction
 * works on a single copy of each. `find` answers null for a missing account, which `account` and
 * `player` turn into a refusal.
 */
#include "server/rules/World.h"

namespace server {
namespace {

constexpr const char* kNoSuchPlayer = "No player has that name";

}  // namespace

Account* World::find(const std::string& username) {
    if (const auto found = m_accounts.find(username); found != m_accounts.end()) return &found->second;
    std::optional<Account> stored = store.load(username);
    if (!stored) return nullptr;
    stored->catchUp(now);
    // The map never moves its elements, so pointers and references handed out earlier stay valid
    // while more accounts are loaded.
    return &(m_accounts[username] = std::move(*stored));
}

Account& World::account(const std::string& username) {
    Account* found = find(username);
    require(found, kNoSuchPlayer);
    return *found;
}

Account& World::player(const std::string& username) {
    Account& found = account(username);
    require(!found.nickname.empty(), kNoSuchPlayer);
    return found;
}

Account& World::create(const std::string& username) {
    require(!find(username), "That name is taken");
    Account& account = m_accounts[username];
    account.username = username;
    account.createdAt = account.powerSince = now;
    account.catchUp(now);
    store.save(account);
    return account;
}

void World::save() {
    // Writes every account that was loaded, changed or not.
    for (const auto& [username, account] : m_accounts) store.save(account);
}

}  // namespace server
