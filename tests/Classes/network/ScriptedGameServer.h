#pragma once

#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

#include "network/HttpHelper.h"
#include "tests/support/ScriptedPeer.h"

/// The bytes of the message of that name, from its text form.
inline std::string encode(const std::string& name, const std::string& text) {
    using namespace google::protobuf;
    const Descriptor* type = DescriptorPool::generated_pool()->FindMessageTypeByName("protodoc." + name);
    const std::unique_ptr<Message> message(MessageFactory::generated_factory()->GetPrototype(type)->New());
    EXPECT_TRUE(TextFormat::ParseFromString(text, message.get())) << name << ": " << text;
    return message->SerializeAsString();
}

/// A scripted peer that the game takes for its server. A key without a reply of its own gets an empty one.
class ScriptedGameServer : public ScriptedPeer {
public:
    ScriptedGameServer() { HttpHelper::setServerAddress(address()); }

    /// Answers the key with a reply given in text form.
    void reply(const std::string& key, const std::string& text = "msgtype: 0") {
        answer(key, {.body = encode(key + "_Ack", text)});
    }
    /// The same, but not before release().
    void holdReply(const std::string& key, const std::string& text) {
        answer(key, {.body = encode(key + "_Ack", text), .held = true});
    }
};
