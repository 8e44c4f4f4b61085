/*
 * Joins the two halves of an exchange by the message key. The constructor maps keys to reply
 * handlers, and registerAckUIHandler keeps the screens' closures in a second map. A reply comes in
 * through parseAckData, its handler applies it, and callUIHandler then hands the closure the
 * shared m_ackInfo. That record describes one reply at a time, so setLastMessageType has to run
 * before the closure is called.
 */
#include "network/Network.h"

#include "engine/core/Log.h"
#include "network/HttpHelper.h"
#include "view/home/common/NetworkConnectLayer.h"

// The helper goes first, so its open exchanges are dropped while the hub still exists; a late
// response would otherwise ask for a hub already gone.
void Network::destroyInstance() {
    HttpHelper::destroyInstance();
    Singleton::destroyInstance();
}

Network::Network() {
    struct Route {
        const char* key;
        void (Network::*handler)(const std::string&);
    };
    // A key must be spelled here as in the Exchange that sends it, or parseAckData drops the
    // reply. SetGuide has no row, since its reply is not read.
    static constexpr Route kRoutes[] = {
        {"UserLogin", &Network::do_UserLogin_Ack},
        {"Mail", &Network::do_Mail_Ack},
        {"MailGet", &Network::do_MailGet_Ack},
        {"EquipCard", &Network::do_EquipCard_Ack},
        {"SellCard", &Network::do_SellCard_Ack},
        {"ExtractionCard", &Network::do_ExtractionCard_Ack},
        {"NearPlayer", &Network::do_NearPlayer_Ack},
        {"ApplyPlayer", &Network::do_ApplyPlayer_Ack},
        {"FriendApply", &Network::do_FriendApply_Ack},
        {"FriendAdd", &Network::do_FriendAdd_Ack},
        {"FriendSearch", &Network::do_FriendSearch_Ack},
        {"PlayerInfo", &Network::do_PlayerInfo_Ack},
        {"FriendHelp", &Network::do_FriendHelp_Ack},
        {"GameStart", &Network::do_GameStart_Ack},
        {"GameEnd", &Network::do_GameEnd_Ack},
        {"FriendRanklist", &Network::do_FriendRanklist_Ack},
        {"WorldRanklist", &Network::do_WorldRanklist_Ack},
        {"FriendDel", &Network::do_FriendDel_Ack},
        {"SendPower", &Network::do_SendPower_Ack},
        {"MySend", &Network::do_MySend_Ack},
        {"MyRoles", &Network::do_MyRoles_Ack},
        {"RoleBuy", &Network::do_RoleBuy_Ack},
        {"RoleUp", &Network::do_RoleUp_Ack},
        {"RoleChange", &Network::do_RoleChange_Ack},
        {"SetSystem", &Network::do_SetSystem_Ack},
        {"MyItems", &Network::do_MyItems_Ack},
        {"BuyItem", &Network::do_BuyItem_Ack},
        {"BuyCoin", &Network::do_BuyCoin_Ack},
        {"BuyPower", &Network::do_BuyPower_Ack},
        {"CreateRole", &Network::do_CreateRole_Ack},
        {"ComposeCard", &Network::do_ComposeCard_Ack},
        {"MyTask", &Network::do_MyTask_Ack},
        {"GetTask", &Network::do_GetTask_Ack},
        {"MyActive", &Network::do_MyActive_Ack},
        {"GetActive", &Network::do_GetActive_Ack},
        {"GetGuide", &Network::do_GetGuide_Ack},
        {"AttributeUp", &Network::do_AttributeUp_Ack},
        {"Lottery", &Network::do_Lottery_Ack},
        {"LastRanklist", &Network::do_LastRanklist_Ack},
        {"StageUnlock", &Network::do_StageUnlock_Ack},
        {"PvpMatchingPay", &Network::do_PvpPaid_Ack},
        {"ActivityNotice", &Network::do_ActivityNotice_Ack},
        {"GetPowerrRecoverTime", &Network::do_GetPowerrRecoverTime_Ack},
    };
    for (const Route& route : kRoutes) registerAckHandler(route.key, std::bind_front(route.handler, this));
}

// Starting from an empty record clears the logout mark of the reply before; left set, it would
// make succeeded() false for this one. For the same reason noteForcedLogout has to come after this
// call.
void Network::setLastMessageType(int type) {
    m_ackInfo = {};
    m_ackInfo.setMessageType(type);
}

void Network::registerAckHandler(const std::string& key, AckHandler handler) {
    if (!m_ackHandlers.try_emplace(key, std::move(handler)).second) {
        engine::log("[Network]ERR: msg type has been registered");
    }
}

void Network::registerAckUIHandler(const std::string& key, AckUIHandler closure) {
    NetworkConnectLayer::getInstance()->networkConnect();
    // A null closure is stored as well, so the closure of an earlier request cannot answer for
    // this one.
    m_closures[key] = std::move(closure);
}

void Network::sendData(const std::string& key, const char* data, unsigned size) {
    HttpHelper::getInstance()->sendData(key, data, size);
}

void Network::parseAckData(const std::string& key, const std::string& body) {
    const auto found = m_ackHandlers.find(key);
    if (found == m_ackHandlers.end()) return engine::log("[Network]ERR: no ackHandler for msg-%s", key.c_str());
    found->second(body);
}

// The closure stays in the map after the call. A key without one gets an empty entry here, which
// tests false, and the wait layer is still lowered.
void Network::callUIHandler(const std::string& key) {
    // A copy, since the closure may send its key again and so replace itself while it runs.
    if (const AckUIHandler closure = m_closures[key]) closure(m_ackInfo);
    NetworkConnectLayer::getInstance()->networkConnectStop();
}

void Network::getHttpImg(const std::string& url, engine::Node* node) {
    // The tag serves the log alone; picture replies are not routed by key.
    HttpHelper::getInstance()->doHttpImg(url, "img", node);
}

void Network::getHttpImgL(const std::string& url, const std::string& fileName) {
    HttpHelper::getInstance()->doHttpImgL(url, fileName);
}
