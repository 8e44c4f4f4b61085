// The form in which an account is stored.
#pragma once

#include <optional>
#include <string>

#include "server/model/Account.h"

namespace server {

std::string toJson(const Account& account);

/// Nothing when the text is damaged. A member that the text lacks keeps its initial value, so a new member of
/// Account needs no new version of the schema.
std::optional<Account> accountFromJson(const std::string& text);

}  // namespace server
