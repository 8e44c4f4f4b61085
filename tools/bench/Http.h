#pragma once

#include <google/protobuf/message.h>

#include <string>

namespace bench {

inline constexpr const char* kHome = "127.0.0.1";

/// What a request to the game server over loopback heard, and how long it took.
struct Reply {
    static constexpr int kNoReply = -1000;

    double ms = 0;
    int type = kNoReply;
    std::string text;
    std::string body;

    bool succeeded() const { return type != kNoReply && type < 1; }
};

/// An address of loopback of its own for each number, as players on machines of their own have.
inline std::string addressOf(int i) {
    constexpr int kHostsInARow = 250;
    return "127.1." + std::to_string(i / kHostsInARow) + "." + std::to_string(i % kHostsInARow + 1);
}

/// Sends the request whose message is `req` from the address `from` of loopback.
Reply post(int port, const std::string& from, const std::string& key, const google::protobuf::Message& req);

}  // namespace bench
