#pragma once

#include "server/rules/World.h"

namespace server {

/// Without a sender it is system mail. Computer players get none.
void deliverMail(const World& world, Account& to, const std::string& text, Reward gift, const std::string& sender = "");

}  // namespace server
