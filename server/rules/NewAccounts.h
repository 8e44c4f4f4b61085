#pragma once

#include <string>

#include "server/model/Calendar.h"
#include "server/store/AccountStore.h"

namespace server {

/// New accounts are bounded for each address, over windows that slide: enough for a family behind one router, and too
/// few for one address to fill the disk or crowd the others out. The count is of the accounts' own rows, so a restart
/// forgets nothing and no memory grows with the addresses.
inline constexpr const char* kTooManyNewAccounts = "Too many new accounts from here: try again later";

/// Refuses, with kTooManyNewAccounts, when the address has made as many accounts of late as it may.
void requireRoomForNewAccount(AccountStore& store, const std::string& address, Time now);

}  // namespace server
