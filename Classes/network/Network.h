#pragma once

#include <functional>
#include <map>
#include <string>

#include "network/AckInfo.h"
#include "tool/Singleton.h"

namespace engine {
class Node;
}

/// What "GameEnd" reports of a finished run, named as on the wire. The defaults stand for "does not apply".
struct RunReport {
    int stagenow = -1;  ///< The stage won; stays -1 for an endless run.
    int star = 0;
    int getcoin = 0;
    int score = 0;
    int chapter = -1;  ///< The chapter reached; stays -1 for a stage.
    int high = 0;
    std::string prescore;   ///< Scores at the four checkpoints of an endless run, joined by commas.
    std::string preheight;  ///< Heights at the same checkpoints.
    int attack = 0;
    int reward = 0;
    int surpass = 0;
    int sprint = 0;
    int spring = 0;
    int boss = 0;
    int jumpagain = 0;
    int flycoin = 0;
    int revive = 0;
    int deathitem = 0;     ///< 1 when the death flight was used up.
    std::string footstep;  ///< The ladder set in which the run ended.
};

/// Takes the body of a reply.
using AckHandler = std::function<void(const std::string& body)>;

/// The hub through which every screen talks to the game server. For each message key X, do_X_Req raises the wait
/// layer and sends the request with the login token; do_X_Ack applies the reply to Player, calls the screen's closure
/// and lowers the wait layer. A closure may be null. It is kept under its key, so a newer request of a key takes over
/// the replies to older ones. After a failed exchange or a damaged reply no closure runs, and the wait layer gives up
/// by itself. Every scene end destroys the hub and abandons what is under way. Main thread only.
class Network : public Singleton<Network> {
public:
    /// `addtype` of "FriendAdd".
    static constexpr int kAcceptApplication = 1;
    static constexpr int kClearApplications = 3;
    /// `mailtype` of "MailGet", and the `mailid` that takes a whole mailbox.
    static constexpr int kFriendMail = 1;
    static constexpr int kSystemMail = 2;
    static constexpr int kEveryMail = 0;
    /// `chapter` of "GameStart" for a stage.
    static constexpr int kNoChapter = -1;
    /// Reply types of "PvpMatchingPay".
    static constexpr int kFeePaid = 0;
    static constexpr int kFeeAlreadyPaid = 110;
    static constexpr int kFeeCoinShort = 21;
    static constexpr int kFeeDiamondShort = 22;

    static void destroyInstance();

    // The account.
    void do_UserLogin_Req(const std::string& username, const std::string& password, AckUIHandler closure);
    void do_CreateRole_Req(const std::string& nickname, AckUIHandler closure);
    void do_PlayerInfo_Req(const std::string& username, AckUIHandler closure);
    void do_SetSystem_Req(int playmode, bool bgvolum, bool effvolum, int sensitivity, AckUIHandler closure);
    /// Sends Player's tutorial step and forgets it: no wait layer, the closure never runs, the reply is not read.
    void do_SetGuide_Req(AckUIHandler closure = nullptr);
    void do_GetGuide_Req(AckUIHandler closure);
    void do_GetPowerrRecoverTime_Req(AckUIHandler closure);
    void do_ActivityNotice_Req(AckUIHandler closure);

    // Runs and what prepares them.
    void do_GameStart_Req(int chapter, const std::string& helpfriend, int helpcost, AckUIHandler closure);
    void do_GameEnd_Req(const RunReport& run, AckUIHandler closure);
    void do_StageUnlock_Req(int stage, AckUIHandler closure);
    void do_AttributeUp_Req(int attributeid, AckUIHandler closure);
    void do_MyItems_Req(AckUIHandler closure);
    void do_BuyItem_Req(int itemid, AckUIHandler closure);

    // Roles and buddy cards. Cards are named by their marks.
    void do_MyRoles_Req(AckUIHandler closure);
    void do_RoleBuy_Req(int roleid, AckUIHandler closure);
    void do_RoleUp_Req(int roleid, AckUIHandler closure);
    /// No wait layer, and the closure never runs.
    void do_RoleChange_Req(int roleid, AckUIHandler closure = nullptr);
    void do_EquipCard_Req(int redMark, int yellowMark, int blueMark, AckUIHandler closure);
    /// `marks` are joined by commas.
    void do_SellCard_Req(const std::string& marks, AckUIHandler closure);
    void do_ComposeCard_Req(int markA, int markB, AckUIHandler closure);
    void do_ExtractionCard_Req(int method, AckUIHandler closure);

    // Purchases and rewards.
    void do_BuyCoin_Req(int offer, AckUIHandler closure);
    void do_BuyPower_Req(int offer, AckUIHandler closure);
    /// Key "PvpMatchingPay". Its closure tests the type against the kFee constants, not succeeded().
    void do_PvpPaid_Req(int paytype, int ignored, AckUIHandler closure);
    void do_Lottery_Req(int method, AckUIHandler closure);
    void do_MyTask_Req(AckUIHandler closure);
    void do_GetTask_Req(int taskid, AckUIHandler closure);
    void do_MyActive_Req(AckUIHandler closure);
    void do_GetActive_Req(int chest, AckUIHandler closure);

    // Friends.
    void do_NearPlayer_Req(float lng, float lat, AckUIHandler closure);
    void do_ApplyPlayer_Req(AckUIHandler closure);
    void do_FriendApply_Req(const std::string& username, AckUIHandler closure);
    void do_FriendAdd_Req(int addtype, const std::string& username, AckUIHandler closure);
    void do_FriendSearch_Req(const std::string& username, AckUIHandler closure);
    void do_FriendDel_Req(const std::string& username, AckUIHandler closure);
    void do_FriendHelp_Req(AckUIHandler closure);

    // Rankings, power gifts and mail.
    void do_FriendRanklist_Req(AckUIHandler closure);
    void do_WorldRanklist_Req(int ranktype, int wrtime, AckUIHandler closure);
    void do_LastRanklist_Req(AckUIHandler closure);
    void do_SendPower_Req(const std::string& username, AckUIHandler closure);
    void do_MySend_Req(bool powerstate, AckUIHandler closure);
    void do_Mail_Req(AckUIHandler closure);
    void do_MailGet_Req(int mailtype, int mailid, AckUIHandler closure);

    void getHttpImg(const std::string& url, engine::Node* node);
    void getHttpImgL(const std::string& url, const std::string& fileName);

    /// Player::msgInfo records each reply's type here, first of all; the closure is called with it.
    void setLastMessageType(int type);
    /// Player::msgInfoactive calls this on a forced logout, so that a list of notices holding one is no success.
    void noteForcedLogout() { m_ackInfo.setLoggedOut(true); }

    /// The first handler of a key stays.
    void registerAckHandler(const std::string& key, AckHandler handler);
    /// Raises the wait layer and stores the closure in place of the key's last one.
    void registerAckUIHandler(const std::string& key, AckUIHandler closure);
    void sendData(const std::string& key, const char* data, unsigned size);
    /// Routes a reply's body to the handler of its key.
    void parseAckData(const std::string& key, const std::string& body);
    /// Calls the key's closure, if there is one, and lowers the wait layer.
    void callUIHandler(const std::string& key);

private:
    friend Singleton;
    Network();

    void do_UserLogin_Ack(const std::string& body);
    void do_CreateRole_Ack(const std::string& body);
    void do_PlayerInfo_Ack(const std::string& body);
    void do_SetSystem_Ack(const std::string& body);
    void do_GetGuide_Ack(const std::string& body);
    void do_GetPowerrRecoverTime_Ack(const std::string& body);
    void do_ActivityNotice_Ack(const std::string& body);
    void do_GameStart_Ack(const std::string& body);
    void do_GameEnd_Ack(const std::string& body);
    void do_StageUnlock_Ack(const std::string& body);
    void do_AttributeUp_Ack(const std::string& body);
    void do_MyItems_Ack(const std::string& body);
    void do_BuyItem_Ack(const std::string& body);
    void do_MyRoles_Ack(const std::string& body);
    void do_RoleBuy_Ack(const std::string& body);
    void do_RoleUp_Ack(const std::string& body);
    void do_RoleChange_Ack(const std::string& body);
    void do_EquipCard_Ack(const std::string& body);
    void do_SellCard_Ack(const std::string& body);
    void do_ComposeCard_Ack(const std::string& body);
    void do_ExtractionCard_Ack(const std::string& body);
    void do_BuyCoin_Ack(const std::string& body);
    void do_BuyPower_Ack(const std::string& body);
    void do_PvpPaid_Ack(const std::string& body);
    void do_Lottery_Ack(const std::string& body);
    void do_MyTask_Ack(const std::string& body);
    void do_GetTask_Ack(const std::string& body);
    void do_MyActive_Ack(const std::string& body);
    void do_GetActive_Ack(const std::string& body);
    void do_NearPlayer_Ack(const std::string& body);
    void do_ApplyPlayer_Ack(const std::string& body);
    void do_FriendApply_Ack(const std::string& body);
    void do_FriendAdd_Ack(const std::string& body);
    void do_FriendSearch_Ack(const std::string& body);
    void do_FriendDel_Ack(const std::string& body);
    void do_FriendHelp_Ack(const std::string& body);
    void do_FriendRanklist_Ack(const std::string& body);
    void do_WorldRanklist_Ack(const std::string& body);
    void do_LastRanklist_Ack(const std::string& body);
    void do_SendPower_Ack(const std::string& body);
    void do_MySend_Ack(const std::string& body);
    void do_Mail_Ack(const std::string& body);
    void do_MailGet_Ack(const std::string& body);

    std::map<std::string, AckHandler> m_ackHandlers;
    std::map<std::string, AckUIHandler> m_closures;
    AckInfo m_ackInfo;
};
