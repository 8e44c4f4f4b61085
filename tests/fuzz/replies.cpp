// Hands any bytes to any reply handler: the first byte picks the message key, and the rest is the reply's body.

#include <google/protobuf/stubs/logging.h>

#include "model/Player.h"
#include "network/HttpHelper.h"
#include "network/Network.h"
#include "tests/support/GameTest.h"
#include "util/Function.h"

namespace {

constexpr const char* kKeys[] = {
    "UserLogin",           "Mail",        "MailGet",      "EquipCard",      "SellCard",       "ExtractionCard",
    "NearPlayer",          "ApplyPlayer", "FriendApply",  "FriendAdd",      "FriendSearch",   "PlayerInfo",
    "FriendHelp",          "GameStart",   "GameEnd",      "FriendRanklist", "WorldRanklist",  "FriendDel",
    "SendPower",           "MySend",      "MyRoles",      "RoleBuy",        "RoleUp",         "RoleChange",
    "SetSystem",           "MyItems",     "BuyItem",      "BuyCoin",        "BuyPower",       "CreateRole",
    "ComposeCard",         "MyTask",      "GetTask",      "MyActive",       "GetActive",      "GetGuide",
    "AttributeUp",         "Lottery",     "LastRanklist", "StageUnlock",    "PvpMatchingPay", "ActivityNotice",
    "GetPowerrRecoverTime"};

class RunningGame : public GameTest {
public:
    RunningGame() {
        engine::Log::setWatcher(nullptr);
        google::protobuf::SetLogHandler(nullptr);
        // A notice may make the hub send a request, which must reach nobody.
        HttpHelper::setServerAddress("127.0.0.1:1");
    }

    void receive(const char* key, const std::string& body) {
        Network::getInstance()->registerAckUIHandler(key, nullptr);
        Network::getInstance()->parseAckData(key, body);
        // In place of the login scene, should the reply have asked for it.
        enter(engine::Scene::create());
        Function::sceneEnd();
        Player::getInstance()->getBuddyList().clear();
    }

private:
    void TestBody() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static RunningGame game;
    if (size > 0) game.receive(kKeys[data[0] % std::size(kKeys)], std::string(data + 1, data + size));
    return 0;
}
