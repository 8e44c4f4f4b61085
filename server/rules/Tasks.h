#pragma once

#include "server/model/Account.h"
#include "server/model/Tables.h"

namespace server {

bool taskIsClaimable(const Tables& tables, const Account& account);

/// The activity chests that are earned and not opened.
int chestsWaiting(const Tables& tables, const Account& account);

}  // namespace server
