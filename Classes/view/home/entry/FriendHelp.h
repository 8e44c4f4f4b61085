#pragma once

#include <string>

/// The friend whose buddy joins an endless climb. The default is no help.
struct FriendHelp {
    std::string userName;
    int cost = 0;  ///< The price that the player was shown; the server takes it at the start of the run.
    int card = 0;  ///< The buddy's id.
};
