#pragma once

#include <google/protobuf/message.h>

#include <map>
#include <string>

#include "UserLogin_Ack.pb.h"

namespace server::test {

inline constexpr const char* kPassword = "secret-1";

/// One player's end of the protocol, over real HTTP. Requests are written in the text form of their message.
class Client {
public:
    explicit Client(int port) : port(port) {}

    protodoc::UserLogin_Ack logIn(const std::string& username, const std::string& password = kPassword);

    /// Sends the request that `Ack` answers, and expects it to succeed.
    template <class Ack>
    Ack ask(const std::string& fields = "") {
        Ack ack;
        exchange(fields, ack);
        return ack;
    }

    /// Sends a request and returns the reply's type.
    int typeOf(const std::string& key, const std::string& fields = "");
    /// The body of a request, with the token if it has a field for one.
    std::string encode(const std::string& key, const std::string& fields) const;
    /// The body of the reply, whose status is expected to be 200.
    std::string post(const std::string& key, const std::string& body, const std::string& contentType = "") const;

    // Each starts a run and reports it.
    void playStage(int stage, int stars, int coins = 0);
    void playEndless(int score);

    /// The value of a notice in the latest reply that had any.
    int notice(int type) const { return m_notices.at(type); }

    int port;
    /// The address of loopback that requests come from.
    std::string from = "127.0.0.1";
    std::string token;

private:
    void exchange(const std::string& fields, google::protobuf::Message& ack);

    std::map<int, int> m_notices;
};

int typeOfReply(const std::string& body);

/// The fields of a "GameEnd": those given, and 0 for the required ones that are not.
std::string runReport(const std::string& fields);

}  // namespace server::test
