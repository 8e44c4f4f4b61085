#pragma once

#include "engine/core/Clock.h"
#include "model/Player.h"
#include "network/Network.h"
#include "tests/Classes/network/ModelSnapshot.h"
#include "tests/Classes/network/ScriptedGameServer.h"
#include "tests/support/GameTest.h"
#include "util/Function.h"
#include "view/home/common/NetworkConnectLayer.h"

/// The hub in a running scene, with a stale model, small tables of its own and a scripted peer as its game server.
class HubTest : public GameTest {
protected:
    HubTest() {
        engine::Clock::simulate(kSnapshotTime);
        writeResource("BUDDY_INFO_T.json", R"({"5001": {"color": 1}, "5002": {"color": 3}})");
        writeResource("BATTLE_ITEM_INFO.json", R"({"1": 6001, "2": 6002, "3": 6003, "4": 6004, "5": 6005})");
        writeResource("TASK_INFO.json", R"({"8": {"demand": 80}})");
        makeModelStale();
    }

    static Network& hub() { return *Network::getInstance(); }
    static bool isWaiting() { return NetworkConnectLayer::getInstance()->isMask(); }

    AckUIHandler recordAck() {
        return [this](const AckInfo& ack) { acks.push_back(ack); };
    }

    ScriptedGameServer peer;
    std::vector<AckInfo> acks;
};
