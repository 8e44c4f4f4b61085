#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "server/PvpDesk.h"
#include "server/pvp/Frames.h"
#include "tool/PvpProtocol.h"

namespace server {

/// A reading of the clock that times races.
using Moment = std::chrono::milliseconds;

/// One connected game, as the referee sees it. The transport empties its outbox, and closes the connection of a peer
/// that has been dropped.
struct Peer {
    void send(int command, const char* section, const std::function<void(Levels&)>& fill) {
        if (dropped) return;
        outbox += encodeFrame(command, section, fill);
        ++framesSent;
    }

    /// A message that holds nothing but an error code, where 0 is none.
    void sendCode(int command, int code = 0) {
        send(command, pvp::section::kError, [code](Levels& data) { data.insert("code", code); });
    }

    std::string address;
    std::string outbox;
    int framesSent = 0;
    bool dropped = false;

    /// Only a claim, until the desk has given a ticket for it.
    std::string username;
    /// How often it has given a name or reported a payment.
    int signUpSteps = 0;
    /// Held from the request for an opponent until the verdict.
    std::optional<RaceTicket> ticket;
    /// When the present wait ends: for an opponent if it has a ticket, else for signing in or for a rematch.
    Moment deadline{};
};

}  // namespace server
