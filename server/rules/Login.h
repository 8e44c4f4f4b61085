#pragma once

#include "server/rules/World.h"

namespace server {

/// Makes a new player's account, with its welcome. Refuses a name or password that the client would not send.
Account& registerAccount(World& world, const std::string& username, const std::string& password);

}  // namespace server
