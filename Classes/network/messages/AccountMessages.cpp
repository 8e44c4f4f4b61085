// Login, role creation, the player card, settings, tutorial progress, the power timer and notices.

#include "ActivityNotice_Ack.pb.h"
#include "ActivityNotice_Req.pb.h"
#include "CreateRole_Ack.pb.h"
#include "CreateRole_Req.pb.h"
#include "GetGuide_Ack.pb.h"
#include "GetGuide_Req.pb.h"
#include "GetPowerrRecoverTime_Ack.pb.h"
#include "GetPowerrRecoverTime_Req.pb.h"
#include "PlayerInfo_Ack.pb.h"
#include "PlayerInfo_Req.pb.h"
#include "SetGuide_Ack.pb.h"
#include "SetGuide_Req.pb.h"
#include "SetSystem_Ack.pb.h"
#include "SetSystem_Req.pb.h"
#include "UserLogin_Ack.pb.h"
#include "UserLogin_Req.pb.h"
#include "network/messages/Exchange.h"
#include "network/messages/ReplyEffects.h"
#include "util/Function.h"

using namespace protodoc;

namespace {

// This reply carries the login token, and of the exchanges here it alone sets secretReply.
constexpr Exchange<UserLogin_Req, UserLogin_Ack> kUserLogin{
    {.key = "UserLogin", .requestLabel = "login", .replyLabel = "login_ack", .secretReply = true}};
// The three texts are the key, the request's label and the reply's label. The key also has to
// stand in the route table of Network's constructor, or the reply finds no handler.
constexpr Exchange<CreateRole_Req, CreateRole_Ack> kCreateRole{{"CreateRole", "CreateRole", "createRole_ack"}};
constexpr Exchange<PlayerInfo_Req, PlayerInfo_Ack> kPlayerInfo{{"PlayerInfo", "PlayerInfo", "playerInfo_ack"}};
constexpr Exchange<SetSystem_Req, SetSystem_Ack> kSetSystem{{"SetSystem", "SetSystem", "setSystem_ack"}};
// There is no reply label, since the request goes out through transmit and its key has no route.
constexpr Exchange<SetGuide_Req, SetGuide_Ack> kSetGuide{{"SetGuide", "do_SetGuide_Req", nullptr}};
constexpr Exchange<GetGuide_Req, GetGuide_Ack> kGetGuide{{"GetGuide", "GetGuide", "getGuide_Ack"}};
// The doubled r belongs to the key and stands in the route table too; changing one of them alone
// would lose the reply.
constexpr Exchange<GetPowerrRecoverTime_Req, GetPowerrRecoverTime_Ack> kGetPowerrRecoverTime{
    {"GetPowerrRecoverTime", "GetPowerrRecoverTime", "GetPowerrRecoverTime_Ack"}};
constexpr Exchange<ActivityNotice_Req, ActivityNotice_Ack> kActivityNotice{
    {"ActivityNotice", "ActivityNotice", "ActivityNotice_Ack"}};

// Later requests are sent with the token stored here. Player takes the two times as int, so the
// casts hold for values within that range.
void storeIdentity(const UserLogin_Ack& reply, Player& player) {
    player.setToken(reply.token());
    player.setUserName(reply.username());
    player.setNickname(reply.nickname());
    player.setLevel(reply.level());
    player.setVip(reply.vip());
    player.setRoleId(reply.roleid());
    player.setCreateTime(static_cast<int>(reply.createtime()));
    player.setLastLoginTime(static_cast<int>(reply.lastlogintime()));
    player.setLoginCount(reply.logintimes());
    player.setDayFirstLogin(reply.dayfirstlogin());
    player.setTswkLogin(reply.tswklogin());
    player.setWeekendLogin(reply.weekendlogin());
}

// These values replace what Player held and are not added to it. The wire's coin is gold in
// Player: lotcoin goes to setLotGoldFree.
void storeBalances(const UserLogin_Ack& reply, Player& player) {
    storePowerAndRecoverTime(reply, player);
    storeCoinAndDiamond(reply, player);
    player.setFriendShip(reply.friendship());
    player.setRankScore(reply.rankscore());
    player.setGetPower(reply.getpower());
    player.setLotGoldFree(reply.lotcoin());
    player.setLotDiamondFree(reply.lotdiamond());
}

// Despite their names, chapter1 to chapter3 are stored as the hard, dream and abyss scores; only
// the plain chapter field goes to setChapter. The guide id kept here is what do_SetGuide_Req sends
// back.
void storeProgress(const UserLogin_Ack& reply, Player& player) {
    player.setTswScore(reply.tswkscore());
    player.setHistoryScore(reply.historyscore());
    player.setChapter(reply.chapter());
    player.setScoreHard(reply.chapter1());
    player.setScoreDream(reply.chapter2());
    player.setScoreAbyss(reply.chapter3());
    player.setGuidID(reply.guideid());
    storeAttributes(reply, player);
}

// Keeps the comma-joined text and also its numbers as a list, with the stars added up on the way.
// From "3,2,-1" the list gets 3, 2 and -1, and the star count is 5: a negative value stays in the
// list but takes nothing off the sum.
void storeStages(const std::string& stages, Player& player) {
    player.setStage(stages);
    // Summed in 64 bits so that the adding cannot overflow an int midway; the total is narrowed
    // once at the end.
    int64_t stars = 0;
    refill(player.getStageList(), Function::getInstance()->splitIntoInt(stages, ","),
           [&stars](StageListItem& stage, int value) {
               stage.value = value;
               stars += std::max(value, 0);
           });
    player.setStageStarNum(static_cast<int>(stars));
}

void storeSettings(const UserLogin_Ack& reply, Player& player) {
    player.setPlaymode(reply.playmode());
    player.setBgVolum(reply.bgvolum());
    player.setEffVolum(reply.effvolum());
    player.setSensitivity(reply.sensitivity());
}

void storeBuddies(const UserLogin_Ack& reply, Player& player) {
    player.setBag(reply.bag());
    // The three equipped cards are kept by mark, whatever the wire fields are called.
    player.setBuddyRedMark(reply.cardredid());
    player.setBuddyYellowMark(reply.cardyellowid());
    player.setBuddyBlueMark(reply.cardblueid());
    // A player can log in again in the same process, and without this the cards would be appended
    // to those of the last login: 3 cards would become 6.
    player.getBuddyList().clear();
    for (const auto& card : reply.mycards()) {
        player.getBuddyList().push_back(makeBuddy(card.mark(), card.cardid(), card.level(), card.gettime()));
    }
}

}  // namespace

void Network::do_UserLogin_Req(const std::string& username, const std::string& password, AckUIHandler closure) {
    // Built without newRequest, since before the login there is no token to send.
    UserLogin_Req request;
    request.set_username(username);
    request.set_password(password);
    kUserLogin.send(request, std::move(closure));
}

// The reply is stored theme by theme, so a new login field belongs in one of these steps. Its
// friendlist rows go to last week's ranking.
void Network::do_UserLogin_Ack(const std::string& body) {
    kUserLogin.receive(body, [](const UserLogin_Ack& reply, Player& player) {
        storeIdentity(reply, player);
        storeBalances(reply, player);
        storeProgress(reply, player);
        storeStages(reply.stage(), player);
        storeSettings(reply, player);
        storeBuddies(reply, player);
        storeLastWeekRanking(reply.friendlist(), player);
    });
}

void Network::do_CreateRole_Req(const std::string& nickname, AckUIHandler closure) {
    auto request = kCreateRole.newRequest();
    request.set_nickname(nickname);
    kCreateRole.send(request, std::move(closure));
}

// No store step is given: the nickname sent is not written to Player here.
void Network::do_CreateRole_Ack(const std::string& body) {
    kCreateRole.receive(body);
}

void Network::do_PlayerInfo_Req(const std::string& username, AckUIHandler closure) {
    auto request = kPlayerInfo.newRequest();
    request.set_username(username);
    kPlayerInfo.send(request, std::move(closure));
}

void Network::do_PlayerInfo_Ack(const std::string& body) {
    kPlayerInfo.receive(body, [](const PlayerInfo_Ack& reply, Player& player) {
        // Player's one card for viewing is overwritten in place. A field left out here would keep
        // the value of the player viewed before.
        PlayerInfoItem& card = *player.getPlayerInfo();
        card.nickname = reply.nickname();
        card.level = reply.level();
        card.historyScore = reply.historyscore();
        card.weekScore = reply.tswkscore();
        card.roleId = reply.roleid();
        card.cardRedId = reply.cardredid();
        card.cardYellowId = reply.cardyellowid();
        card.cardBlueId = reply.cardblueid();
        card.goldNum = reply.goldnum();
        card.silverNum = reply.silvernum();
        card.copperNum = reply.coppernum();
        card.historyHeight = reply.historyheight();
        card.weekHeight = reply.tswkheight();
    });
}

// The four settings travel together, so a caller that changes one must pass the present values of
// the others.
void Network::do_SetSystem_Req(int playmode, bool bgvolum, bool effvolum, int sensitivity, AckUIHandler closure) {
    auto request = kSetSystem.newRequest();
    request.set_playmode(playmode);
    request.set_bgvolum(bgvolum);
    request.set_effvolum(effvolum);
    request.set_sensitivity(sensitivity);
    kSetSystem.send(request, std::move(closure));
}

void Network::do_SetSystem_Ack(const std::string& body) {
    kSetSystem.receive(body);
}

// The step is read from Player, so it has to be set there before the call. The closure is left
// unnamed and dropped.
void Network::do_SetGuide_Req(AckUIHandler) {
    auto request = kSetGuide.newRequest();
    request.set_guide(player().getGuidID());
    kSetGuide.transmit(request);
}

void Network::do_GetGuide_Req(AckUIHandler closure) {
    kGetGuide.send(kGetGuide.newRequest(), std::move(closure));
}

// No step here copies the tutorial progress to Player, which has it from storeProgress at login.
void Network::do_GetGuide_Ack(const std::string& body) {
    kGetGuide.receive(body);
}

void Network::do_GetPowerrRecoverTime_Req(AckUIHandler closure) {
    kGetPowerrRecoverTime.send(kGetPowerrRecoverTime.newRequest(), std::move(closure));
}

// Stores the timer alone, while the login stores it together with the power.
void Network::do_GetPowerrRecoverTime_Ack(const std::string& body) {
    kGetPowerrRecoverTime.receive(body, [](const GetPowerrRecoverTime_Ack& reply, Player& player) {
        storeRecoverTime(player, reply.recovertime());
    });
}

void Network::do_ActivityNotice_Req(AckUIHandler closure) {
    kActivityNotice.send(kActivityNotice.newRequest(), std::move(closure));
}

void Network::do_ActivityNotice_Ack(const std::string& body) {
    kActivityNotice.receive(body, [](const ActivityNotice_Ack& reply, Player& player) {
        // The lambda copies one row of the reply into one entry of Player's list, so a new notice
        // field has to be copied here too.
        refill(player.getNoticeList(), reply.notices(), [](NoticeListItem& notice, const auto& row) {
            notice.title = row.title();
            notice.playTime = row.playtime();
            notice.content = row.content();
            notice.remark = row.remark();
        });
    });
}
