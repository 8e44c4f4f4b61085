/*
 * Turns requests into bytes for the network and received bytes into replies, and writes both to
 * the log. Exchange builds its send and digest on these untyped steps. Logging works on a stripped
 * copy, so the message that is sent or applied keeps its token.
 */
#include "network/messages/Exchange.h"

#include <memory>

#include "engine/core/Log.h"

namespace {

using google::protobuf::Message;

/// The message as text, without its secrets. Unknown fields go too, since a damaged tag turns a secret into one.
std::string loggableText(const Message& message) {
    const std::unique_ptr<Message> copy(message.New());
    copy->CopyFrom(message);
    copy->DiscardUnknownFields();
    for (const char* secret : {"token", "password"}) {
        // The lookup gives null for a message without such a field, so one function serves every
        // message type.
        if (const auto* field = copy->GetDescriptor()->FindFieldByName(secret)) {
            copy->GetReflection()->ClearField(copy.get(), field);
        }
    }
    return copy->Utf8DebugString();
}

}  // namespace

void MessageKey::transmit(const Message& request) const {
    std::string bytes;
    // A failed serialisation ends the call before anything is logged or sent.
    if (!request.SerializeToString(&bytes)) return;
    engine::log("[Network]INFO: %s->\n{\n%s}", requestLabel, loggableText(request).c_str());
    Network::getInstance()->sendData(key, bytes.data(), static_cast<unsigned>(bytes.size()));
}

bool MessageKey::parse(const std::string& body, Message& reply) const {
    if (reply.ParseFromString(body)) return true;
    const std::string shown = secretReply ? std::to_string(body.size()) + " bytes" : body;
    engine::log("[Network]ERR:unknown protodoc message:[%s]", shown.c_str());
    return false;
}

void MessageKey::logReply(const Message& reply) const {
    engine::log("[Network]INFO: %s<-\n{\n%s}", replyLabel, loggableText(reply).c_str());
}
