#pragma once

#include <map>
#include <string>

#include "server/model/Account.h"
#include "server/model/Chance.h"
#include "server/model/Tables.h"
#include "server/rules/Refusal.h"
#include "server/store/AccountStore.h"

namespace server {

struct PasswordCheck;

/// What the rules see during one transaction: the tables, the dice, one moment in time, and the accounts. An account
/// is loaded once, brought up to that moment and changed in place; all are saved together at the end.
class World {
public:
    World(AccountStore& store, const Tables& tables, Chance& chance, Time now)
        : store(store), tables(tables), chance(chance), now(now) {}

    /// Null when there is no such account.
    Account* find(const std::string& username);
    /// Refuses when there is no such account.
    Account& account(const std::string& username);
    /// Another player, as a request names one. Refuses when there is none, or none with a nickname yet.
    Account& player(const std::string& username);
    /// A new account under a free name.
    Account& create(const std::string& username);

    void save();

    AccountStore& store;
    const Tables& tables;
    Chance& chance;
    const Time now;
    /// In a login's transaction: the check of its password, made before the transaction began.
    const PasswordCheck* checkedPassword = nullptr;

private:
    std::map<std::string, Account> m_accounts;
};

}  // namespace server
