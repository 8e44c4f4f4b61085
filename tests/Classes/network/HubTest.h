#pragma once

#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

#include "engine/core/Clock.h"
#include "model/Player.h"
#include "network/HttpHelper.h"
#include "network/Network.h"
#include "tests/Classes/network/ModelSnapshot.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScriptedPeer.h"
#include "util/Function.h"
#include "view/home/common/NetworkConnectLayer.h"

/// The bytes of the message of that name, from its text form.
inline std::string encode(const std::string& name, const std::string& text) {
    using namespace google::protobuf;
    const Descriptor* type = DescriptorPool::generated_pool()->FindMessageTypeByName("protodoc." + name);
    const std::unique_ptr<Message> message(MessageFactory::generated_factory()->GetPrototype(type)->New());
    EXPECT_TRUE(TextFormat::ParseFromString(text, message.get())) << name << ": " << text;
    return message->SerializeAsString();
}

/// The hub in a running scene, with a stale model, small tables of its own and a scripted peer as its game server.
class HubTest : public GameTest {
protected:
    HubTest() {
        engine::Clock::simulate(kSnapshotTime);
        writeResource("BUDDY_INFO_T.json", R"({"5001": {"color": 1}, "5002": {"color": 3}})");
        writeResource("BATTLE_ITEM_INFO.json", R"({"1": 6001, "2": 6002, "3": 6003, "4": 6004, "5": 6005})");
        writeResource("TASK_INFO.json", R"({"8": {"demand": 80}})");
        HttpHelper::setServerAddress(peer.address());
        makeModelStale();
    }

    static Network& hub() { return *Network::getInstance(); }
    static bool isWaiting() { return NetworkConnectLayer::getInstance()->isMask(); }

    /// Has the peer answer the key with a reply given in text form.
    void answer(const std::string& key, const std::string& reply) {
        peer.answer(key, {.body = encode(key + "_Ack", reply)});
    }

    AckUIHandler recordAck() {
        return [this](const AckInfo& ack) { acks.push_back(ack); };
    }

    ScriptedPeer peer;
    std::vector<AckInfo> acks;
};
