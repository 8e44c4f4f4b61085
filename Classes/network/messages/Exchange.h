#pragma once

#include <google/protobuf/message.h>

#include <string>

#include "model/Player.h"
#include "network/Network.h"

/// The part of an Exchange that does not depend on its message types.
struct MessageKey {
    const char* key;
    const char* requestLabel;
    const char* replyLabel;
    /// A reply to this key holds the login token, so a damaged one is logged by its length alone.
    bool secretReply = false;

    /// Serialises, logs and sends.
    void transmit(const google::protobuf::Message& request) const;
    /// Logs a body that does not parse.
    bool parse(const std::string& body, google::protobuf::Message& reply) const;
    void logReply(const google::protobuf::Message& reply) const;
};

/// One message pair of the protocol, with the request path and the reply path that all pairs share. A message adds
/// only its fields and what its reply does to the player.
template <typename Request, typename Reply>
struct Exchange : MessageKey {
    using Apply = void (*)(const Reply&, Player&);

    /// A request that holds the login token.
    Request newRequest() const {
        Request request;
        request.set_token(Player::getInstance()->getToken());
        return request;
    }

    /// Raises the wait layer, stores the closure and sends.
    void send(const Request& request, AckUIHandler closure) const {
        Network::getInstance()->registerAckUIHandler(key, std::move(closure));
        transmit(request);
    }

    /// Parses a reply, applies it if Player accepts its type, and logs it. False when it does not parse.
    bool digest(const std::string& body, Apply apply = nullptr) const {
        Reply reply;
        if (!parse(body, reply)) return false;
        Player& player = *Player::getInstance();
        if (player.msgInfo(reply.msgtype(), reply.msginfo()) && apply) apply(reply, player);
        logReply(reply);
        return true;
    }

    /// Digests a reply, then calls the closure and lowers the wait layer, whether or not it was accepted.
    void receive(const std::string& body, Apply apply = nullptr) const {
        if (digest(body, apply)) Network::getInstance()->callUIHandler(key);
    }
};
