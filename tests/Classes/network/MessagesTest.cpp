// Every message key, through real HTTP: what goes on the wire, and exactly what its reply changes.

#include <set>

#include "tests/Classes/network/HubTest.h"

namespace {

using Closure = AckUIHandler;

// One request and its expected effect. A row that leaves out the reply or the changes gets empty
// ones, and empty changes are a real expectation: nothing in the model may differ afterwards.
struct RoundTrip {
    std::string key;
    // A plain function pointer is enough because the lambdas in the tables capture nothing; the
    // hub and the callback come in as arguments.
    void (*send)(Network&, Closure);
    /// The request after its token, and the reply, in the messages' text form.
    std::string request;
    // An empty text stands for a reply with no fields set, which some rows use to pin down what
    // absent fields do.
    std::string reply;
    /// What differs in the model afterwards. Every number starts as 777 and every list with one stale row.
    Snapshot changes;
};

// Times above 32 bits are cut to their low half: createtime 4294967303 is 2^32 + 7 and gives 7.
// The stage text '1,3,-1,' gives four entries, the last 0 for the empty piece after the final
// comma, and 4 stars, as -1 is not counted. Card colours 1 and 3 come from the fixture's
// BUDDY_INFO_T table, not from the reply. Fields expected to be ignored are sent too, such as the
// announce block and the vip of PlayerInfo. SetGuide sends 777 because it takes the guide from the
// stale model. SetSystem changes nothing in the model by itself.
const RoundTrip kAccount[] = {
    {"UserLogin", [](Network& hub, Closure done) { hub.do_UserLogin_Req("ann", "hunter22", done); },
     "username: 'ann' password: 'hunter22'",
     R"(token: 'fresh-token' username: 'ann' nickname: 'Ann' level: 1 power: 2 coin: 3 diamond: 4 friendship: 5
        historyscore: 6 createtime: 4294967303 lastlogintime: 8 logintimes: 9 vip: 10 roleid: 10002 cardredid: 11
        cardyellowid: 12 cardblueid: 13 stage: '1,3,-1,' dayfirstlogin: true getpower: 14 gravity: 15 tswkscore: 16
        bag: 17 playmode: 18 bgvolum: true sensitivity: 19 recovertime: 4294967316 chapter: 21 guideid: 22
        rankscore: 23 chapter1: 24 chapter2: 25 chapter3: 26 hp: 27 killscore: 28 coinscore: 29 tswklogin: 30
        weekendlogin: 31 Lotcoin: 32 Lotdiamond: 33 announce { title: 'unread' }
        mycards { mark: 4 cardid: 5001 gettime: 99 level: 2 } mycards { mark: 5 cardid: 5002 level: 1 }
        friendlist { username: 'bo' nickname: 'Bo' lswkscore: 40 })",
     snapshot(R"(Token=fresh-token; UserName=ann; Nickname=Ann; Level=1; Power=2; Coin=3; Diamond=4; FriendShip=5;
        HistoryScore=6; CreateTime=7; LastLoginTime=8; LoginCount=9; Vip=10; RoleId=10002; BuddyRedMark=11;
        BuddyYellowMark=12; BuddyBlueMark=13; Stage=1,3,-1,; StageList=(1)(3)(-1)(0); StageStarNum=4; DayFirstLogin=1;
        GetPower=14; TswScore=16; Bag=17; Playmode=18; BgVolum=1; Sensitivity=19; RecoverTime=20; PowerTimestamp=NOW;
        Chapter=21; GuidID=22; RankScore=23; ScoreHard=24; ScoreDream=25; ScoreAbyss=26; AttributeHP=27;
        AttributeAttack=28; AttributeScore=29; TswkLogin=30; WeekendLogin=31; LotGoldFree=32; LotDiamondFree=33;
        BuddyList=(4,5001,2,1,99,0,0)(5,5002,1,3,0,0,0); LastRankList=(bo,Bo,40,0,0,0,0,0))")},
    {"CreateRole", [](Network& hub, Closure done) { hub.do_CreateRole_Req("Ann", done); }, "nickname: 'Ann'"},
    {"PlayerInfo", [](Network& hub, Closure done) { hub.do_PlayerInfo_Req("bo", done); }, "username: 'bo'",
     R"(username: 'bo' nickname: 'Bo' level: 1 historyscore: 2 tswkscore: 3 vip: 99 roleid: 4 cardredid: 5
        cardyellowid: 6 cardblueid: 7 stage: '3' goldnum: 8 silvernum: 9 coppernum: 10 historyheight: 11 tswkheight: 12)",
     snapshot("PlayerInfo=(Bo,1,2,3,4,5,6,7,8,9,10,11,12)")},
    {"SetSystem", [](Network& hub, Closure done) { hub.do_SetSystem_Req(2, false, true, 3, done); },
     "playmode: 2 bgvolum: false effvolum: true sensitivity: 3"},
    {"SetGuide", [](Network& hub, Closure done) { hub.do_SetGuide_Req(done); }, "guide: 777"},
    {"GetGuide", [](Network& hub, Closure done) { hub.do_GetGuide_Req(done); }, "", "coin: 1 diamond: 2"},
    {"GetPowerrRecoverTime", [](Network& hub, Closure done) { hub.do_GetPowerrRecoverTime_Req(done); }, "",
     "recoverTime: -4", snapshot("RecoverTime=-4; PowerTimestamp=NOW")},
    {"ActivityNotice", [](Network& hub, Closure done) { hub.do_ActivityNotice_Req(done); }, "",
     "notices { title: 'a' playtime: 'b' content: 'c' remark: 'd' } notices { title: 'e' }",
     snapshot("NoticeList=(a,b,c,d,0)(e,,,,0)")},
};

// Shared by both GameEnd rows. The values run from 1 to 19 in order, so two swapped fields would
// show up in the request.
void sendGameEnd(Network& hub, Closure done) {
    hub.do_GameEnd_Req({1, 2, 3, 4, 5, 6, "7", "8", 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, "19"}, done);
}

// The last field, guide, is not among the 19 arguments; its 777 is the stale value read from the
// model.
const char* const kGameEndRequest = R"(stagenow: 1 star: 2 getcoin: 3 score: 4 chapter: 5 high: 6 prescore: '7'
    preheight: '8' attack: 9 reward: 10 surpass: 11 sprint: 12 spring: 13 boss: 14 jumpagain: 15 flycoin: 16 revive: 17
    deathitem: 18 footstep: '19' guide: 777)";

// Power-ups are looked up in the fixture's BATTLE_ITEM_INFO, so fly: 1 gives 6001; with an empty
// reply they become 0, except SpropDieSprite, which becomes -1. In GameEnd an absent power, coin
// or chapter is written as 0, while an absent chapter1 to chapter3 keeps its old score and a sent
// 0 is stored. Without a username the recommended nickname and score are left alone. In MyItems a
// repeated id takes the last count (item 2 ends at 1), a missing count means 0, the unlisted item
// 3 keeps its number and id 7 is ignored.
const RoundTrip kRuns[] = {
    {"GameStart", [](Network& hub, Closure done) { hub.do_GameStart_Req(2, "bo", 50, done); },
     "chapter: 2 helpfriend: 'bo' helpcost: 50",
     R"(power: 1 coin: 2 diamond: 3 recovertime: 4 fly: 1 dfly: 2 score: 3 gold: 4 shield: 5 chapterscore: 60
        chapterhigh: 70)",
     snapshot(R"(Power=1; Coin=2; Diamond=3; RecoverTime=4; PowerTimestamp=NOW; SpropSprite=6001; SpropDieSprite=6002;
        SpropScoreAdd=6003; SpropGoldAdd=6004; SpropSheild=6005; ResultTotal=60; ResultScore=60; ResultHeightTotal=70)")},
    {"GameStart", [](Network& hub, Closure done) { hub.do_GameStart_Req(Network::kNoChapter, "", 0, done); },
     "chapter: -1 helpfriend: '' helpcost: 0", "",
     snapshot(R"(Power=0; Coin=0; Diamond=0; RecoverTime=0; PowerTimestamp=NOW; SpropSprite=0; SpropDieSprite=-1;
        SpropScoreAdd=0; SpropGoldAdd=0; SpropSheild=0; ResultTotal=0; ResultScore=0; ResultHeightTotal=0)")},
    {"GameEnd", sendGameEnd, kGameEndRequest,
     R"(power: 1 coin: 2 recovertime: 3 username: 'bo' nickname: 'Bo' tswkscore: 4 diamond: 5 chapter: 6 chapter1: 7
        chapter2: 8 chapter3: 0)",
     snapshot(R"(Power=1; Coin=2; RecoverTime=3; PowerTimestamp=NOW; RecommendUsername=bo; RecommendNickname=Bo;
        RecommendScore=4; Diamond=5; Chapter=6; ScoreHard=7; ScoreDream=8; ScoreAbyss=0)")},
    {"GameEnd", sendGameEnd, kGameEndRequest, "power: 5 nickname: 'unread' tswkscore: 4",
     snapshot("Power=5; Coin=0; Diamond=0; RecoverTime=0; PowerTimestamp=NOW; Chapter=0; RecommendUsername=")},
    {"StageUnlock", [](Network& hub, Closure done) { hub.do_StageUnlock_Req(6, done); }, "stage: 6"},
    {"AttributeUp", [](Network& hub, Closure done) { hub.do_AttributeUp_Req(202, done); }, "attributeid: 202",
     "coin: 1 diamond: 2 hp: 3 killscore: 4 coinscore: 5",
     snapshot("Coin=1; Diamond=2; AttributeHP=3; AttributeAttack=4; AttributeScore=5")},
    {"MyItems", [](Network& hub, Closure done) { hub.do_MyItems_Req(done); }, "",
     R"(myitems { id: 1 num: 9 } myitems { id: 2 num: 9 } myitems { id: 2 num: 1 } myitems { id: 4 num: 2 }
        myitems { id: 5 num: 3 } myitems { id: 6 } myitems { id: 7 num: 9 })",
     snapshot("RandomItemId=0; Item2Num=1; Item4Num=2; Item5Num=3; Item6Num=0")},
    {"BuyItem", [](Network& hub, Closure done) { hub.do_BuyItem_Req(1, done); }, "itemid: 1",
     "coin: 1 diamond: 2 itemrandom: 9", snapshot("Coin=1; Diamond=2; RandomItemId=9")},
    {"BuyItem", [](Network& hub, Closure done) { hub.do_BuyItem_Req(3, done); }, "itemid: 3", "coin: 1",
     snapshot("Coin=1; Diamond=0")},
};

// New cards are added behind the stale row, which prints as zeros, and are flagged as new. After
// ExtractionCard SummonBuddyMark is 9, the mark of the last card drawn. The gettime 4294967302 is
// 2^32 + 6 and is stored as 6. RoleUp carries no rankscore, so RankScore becomes 0 rather than
// staying at 777. SellCard and EquipCard leave BuddyList and the equipped marks as they were. The
// RoleChange reply shows that message type -2 stores its msginfo in Mail.
const RoundTrip kCollection[] = {
    {"MyRoles", [](Network& hub, Closure done) { hub.do_MyRoles_Req(done); }, "",
     "myroles { id: 10001 level: 3 } myroles { id: 10002 level: -1 }", snapshot("RoleList=(10001,3)(10002,-1)")},
    {"RoleBuy", [](Network& hub, Closure done) { hub.do_RoleBuy_Req(10002, done); }, "roleid: 10002",
     "coin: 1 diamond: 2 rankscore: 3", snapshot("Coin=1; Diamond=2; RankScore=3")},
    {"RoleUp", [](Network& hub, Closure done) { hub.do_RoleUp_Req(10003, done); }, "roleid: 10003",
     "coin: 1 diamond: 2", snapshot("Coin=1; Diamond=2; RankScore=0")},
    {"RoleChange", [](Network& hub, Closure done) { hub.do_RoleChange_Req(10004, done); }, "roleid: 10004",
     "msgtype: -2 msginfo: '4'", snapshot("Mail=4")},
    {"EquipCard", [](Network& hub, Closure done) { hub.do_EquipCard_Req(1, 2, 3, done); },
     "redid: 1 yellowid: 2 blueid: 3"},
    {"SellCard", [](Network& hub, Closure done) { hub.do_SellCard_Req("4,2", done); }, "markid: '4,2'", "coin: 1",
     snapshot("Coin=1")},
    {"ComposeCard", [](Network& hub, Closure done) { hub.do_ComposeCard_Req(1, 2, done); }, "marka: 1 markb: 2",
     "coin: 1 diamond: 2 friendship: 3 rankscore: 4 mark: 5 id: 5002 level: 2 gettime: 4294967302",
     snapshot(R"(Coin=1; Diamond=2; FriendShip=3; RankScore=4; CompoundBuddyId=5002;
        BuddyList=(0,0,0,0,0,0,0)(5,5002,2,3,6,1,0))")},
    {"ExtractionCard", [](Network& hub, Closure done) { hub.do_ExtractionCard_Req(3, done); }, "method: 3",
     "cards { mark: 8 id: 5001 level: 1 } cards { mark: 9 id: 5002 level: 2 } coin: 1 rankscore: 2 diamond: 3",
     snapshot(R"(Coin=1; RankScore=2; Diamond=3; SummonBuddyMark=9;
        BuddyList=(0,0,0,0,0,0,0)(8,5001,1,1,0,1,0)(9,5002,2,3,0,1,0))")},
};

// Shared by the four PvpMatchingPay rows, which differ only in the reply. The second argument, 7,
// does not appear in the expected request.
void sendFee(Network& hub, Closure done) {
    hub.do_PvpPaid_Req(103, 7, done);
}

// For PvpMatchingPay, type 110 is applied like a success, while 22 and -2 reset PvpPayType to 0,
// and 22 still updates the diamonds. In Lottery item 3 adds to its count, 777 + 2 = 779. For card
// 5002 the number 73 means mark 7 and level 3, while ids 5000 and 6000 lie outside the card range
// and only reach LotteryList. A tasknum of 0 clears the task in MyTask; GetTask accepts 0 but
// clears the task when tasknum is absent. Its demand of 80 comes from TASK_INFO, and item 6 grows
// to 777 + 3 = 780.
const RoundTrip kEconomy[] = {
    {"BuyCoin", [](Network& hub, Closure done) { hub.do_BuyCoin_Req(3, done); }, "price: 3", "coin: 1 diamond: 2",
     snapshot("Coin=1; Diamond=2")},
    {"BuyPower", [](Network& hub, Closure done) { hub.do_BuyPower_Req(4, done); }, "price: 4",
     "coin: 1 diamond: 2 power: 3 recovertime: 4294967396",
     snapshot("Coin=1; Diamond=2; Power=3; RecoverTime=100; PowerTimestamp=NOW")},
    {"PvpMatchingPay", sendFee, "paytype: 103", "paytype: 103 diamond: 2",
     snapshot("PvpPayType=103; Coin=0; Diamond=2")},
    {"PvpMatchingPay", sendFee, "paytype: 103", "msgtype: 110 paytype: 103 coin: 1",
     snapshot("PvpPayType=103; Coin=1; Diamond=0")},
    {"PvpMatchingPay", sendFee, "paytype: 103", "msgtype: 22 diamond: 3", snapshot("PvpPayType=0; Diamond=3")},
    {"PvpMatchingPay", sendFee, "paytype: 103", "msgtype: -2 msginfo: '4'", snapshot("PvpPayType=0")},
    {"Lottery", [](Network& hub, Closure done) { hub.do_Lottery_Req(2002, done); }, "method: 2002",
     R"(items { itemid: 102 itemnum: 5000 } items { itemid: 5002 itemnum: 73 } items { itemid: 3 itemnum: 2 }
        items { itemid: 5000 itemnum: 11 } items { itemid: 6000 itemnum: 11 }
        coin: 1 friendship: 30 diamond: 2 rankscore: 3 power: 4)",
     snapshot(R"(Coin=1; Diamond=2; RankScore=3; Power=4; Item3Num=779; BuddyList=(0,0,0,0,0,0,0)(7,5002,3,3,0,1,0);
        LotteryList=(102,5000)(5002,73)(3,2)(5000,11)(6000,11))")},
    {"MyTask", [](Network& hub, Closure done) { hub.do_MyTask_Req(done); }, "",
     "id: 7 demand: 10 current: 4 tasknum: 3",
     snapshot("CurTaskId=7; TaskDemand=10; TaskCurrent=4; TaskCompleteNum=3")},
    {"MyTask", [](Network& hub, Closure done) { hub.do_MyTask_Req(done); }, "",
     "id: 7 demand: 10 current: 4 tasknum: 0", snapshot("CurTaskId=0; TaskDemand=0; TaskCurrent=0")},
    {"GetTask", [](Network& hub, Closure done) { hub.do_GetTask_Req(7, done); }, "taskid: 7",
     "id: 8 current: 5 tasknum: 0 power: 1 coin: 2 diamond: 3 recovertime: 4 items { itemid: 6 itemnum: 3 }",
     snapshot(
         R"(CurTaskId=8; TaskDemand=80; TaskCurrent=5; TaskCompleteNum=0; Power=1; Coin=2; Diamond=3; RecoverTime=4;
        PowerTimestamp=NOW; Item6Num=780)")},
    {"GetTask", [](Network& hub, Closure done) { hub.do_GetTask_Req(7, done); }, "taskid: 7", "id: 8 current: 5",
     snapshot(
         "CurTaskId=0; TaskDemand=0; TaskCurrent=0; Power=0; Coin=0; Diamond=0; RecoverTime=0; PowerTimestamp=NOW")},
    {"MyActive", [](Network& hub, Closure done) { hub.do_MyActive_Req(done); }, "",
     "activelist { id: 1 current: 2 } activelist { id: 3 } activesum: 40 activeget: '10000'",
     snapshot("ActiveList=(1,2)(3,0); ActiveSum=40; ActiveGot=10000")},
    {"GetActive", [](Network& hub, Closure done) { hub.do_GetActive_Req(2, done); }, "activeid: 2",
     "activesum: 40 activeget: '11000' power: 1 coin: 2 diamond: 3 recovertime: 4 friendship: 5",
     snapshot(
         "ActiveSum=40; ActiveGot=11000; Power=1; Coin=2; Diamond=3; RecoverTime=4; PowerTimestamp=NOW; FriendShip=5")},
    {"GetActive", [](Network& hub, Closure done) { hub.do_GetActive_Req(2, done); }, "activeid: 2", "",
     snapshot("ActiveSum=0; ActiveGot=; Power=0; Coin=0; Diamond=0; RecoverTime=0; PowerTimestamp=NOW")},
};

// Each list reply replaces the stale row instead of adding to it, and FriendSearch turns its
// single result into a list of one. Clearing applications drops the name: 'bo' is passed in, but
// only addtype: 3 is sent. A zero that is passed on purpose, such as lat: 0, must still be written
// to the wire, because the request is compared as encoded bytes.
const RoundTrip kFriends[] = {
    {"NearPlayer", [](Network& hub, Closure done) { hub.do_NearPlayer_Req(1.5f, 0, done); }, "lng: 1.5 lat: 0",
     "nearlist { username: 'bo' nickname: 'Bo' distance: 2.5 tswkscore: 3 applytoday: 1 }",
     snapshot("NearbyFriendList=(bo,Bo,3,0,0,0,2.5,1)")},
    {"ApplyPlayer", [](Network& hub, Closure done) { hub.do_ApplyPlayer_Req(done); }, "",
     "applylist { username: 'bo' nickname: 'Bo' tswkscore: 3 }", snapshot("ApplyFriendList=(bo,Bo,3,0,0,0,0,0)")},
    {"FriendApply", [](Network& hub, Closure done) { hub.do_FriendApply_Req("bo", done); }, "otherusername: 'bo'"},
    {"FriendAdd", [](Network& hub, Closure done) { hub.do_FriendAdd_Req(Network::kAcceptApplication, "bo", done); },
     "addtype: 1 otherusername: 'bo'"},
    {"FriendAdd", [](Network& hub, Closure done) { hub.do_FriendAdd_Req(Network::kClearApplications, "bo", done); },
     "addtype: 3"},
    {"FriendSearch", [](Network& hub, Closure done) { hub.do_FriendSearch_Req("bo", done); }, "otherusername: 'bo'",
     "otherusername: 'bo' othernickname: 'Bo' distance: 2.5 tswkscore: 3 applytoday: 1",
     snapshot("SearchFriendList=(bo,Bo,3,0,0,0,2.5,1)")},
    {"FriendDel", [](Network& hub, Closure done) { hub.do_FriendDel_Req("bo", done); }, "otherusername: 'bo'"},
    {"FriendHelp", [](Network& hub, Closure done) { hub.do_FriendHelp_Req(done); }, "",
     "friendlist { username: 'bo' nickname: 'Bo' tswkscore: 1 helptimes: 2 helpcost: 3 roleid: 4 cardid: 5 }",
     snapshot("FriendHelpList=(bo,Bo,1,2,3,4,5)")},
};

// Shared by both MailGet rows, so any difference between their results comes from the reply alone.
void sendMailGet(Network& hub, Closure done) {
    hub.do_MailGet_Req(Network::kSystemMail, 9, done);
}

// FriendRanklist fills two lists, one in Player and one in BattleControl. The removetime of a mail
// keeps its full 64-bit value, unlike the times in UserLogin. In MailGet the reply's getway picks
// the one list to replace: 4 takes the system mails, 3 the friend mails, which end up empty here
// because none were sent. Fields absent from MailGet leave the model alone, while power: 0 is
// applied. Item 2 grows by one to 778, but item 102 changes no balance. The friendship in a
// SendPower reply is not stored.
const RoundTrip kRanksAndMail[] = {
    {"FriendRanklist", [](Network& hub, Closure done) { hub.do_FriendRanklist_Req(done); }, "",
     "friendlist { username: 'bo' nickname: 'Bo' tswkscore: 9 sendpower: 2 nexttime: 3 scoretype: 1 } mysend: true",
     snapshot("FriendRankList=(bo,Bo,9,1,2,3,0,0); FriendPassList=(bo,Bo,9,1,2,3,0,0); IsSendPower=1")},
    {"WorldRanklist", [](Network& hub, Closure done) { hub.do_WorldRanklist_Req(1, 0, done); }, "ranktype: 1 wrtime: 0",
     "worldlist { username: 'bo' nickname: 'Bo' tswkscore: 9 } myrank: 2 wrtime: 3",
     snapshot("WorldRankList=(bo,Bo,9,0,0,0,0,0); MyRank=2; WorldRankTimes=3")},
    {"LastRanklist", [](Network& hub, Closure done) { hub.do_LastRanklist_Req(done); }, "",
     "friendlist { username: 'bo' nickname: 'Bo' lswkscore: 9 } myrank: 2",
     snapshot("LastRankList=(bo,Bo,9,0,0,0,0,0); MyRankLast=2")},
    {"SendPower", [](Network& hub, Closure done) { hub.do_SendPower_Req("bo", done); }, "othusername: 'bo'",
     "friendship: 5"},
    {"MySend", [](Network& hub, Closure done) { hub.do_MySend_Req(false, done); }, "powerstate: false"},
    {"Mail", [](Network& hub, Closure done) { hub.do_Mail_Req(done); }, "",
     R"(friendmail { mailid: 1 content: 'hi' itemtype: 101 itemnum: 2 removetime: 4294967299 friendname: 'Bo' }
        systemmail { mailid: 2 content: 'news' })",
     snapshot("FriendMailList=(1,hi,101,2,4294967299,Bo); SystemMailList=(2,news,0,0,0,)")},
    {"MailGet", sendMailGet, "mailtype: 2 mailid: 9",
     "power: 0 coin: 2 diamond: 3 rankscore: 4 friendship: 5 getway: 4 friendmail { mailid: 1 } systemmail { mailid: 2 "
     "}",
     snapshot("Power=0; Coin=2; Diamond=3; RankScore=4; FriendShip=5; SystemMailList=(2,,0,0,0,)")},
    {"MailGet", sendMailGet, "mailtype: 2 mailid: 9",
     "getway: 3 systemmail { mailid: 2 } items { itemid: 102 itemnum: 500 } items { itemid: 2 itemnum: 1 }",
     snapshot("FriendMailList=; Item2Num=778")},
};

std::vector<RoundTrip> allRoundTrips() {
    std::vector<RoundTrip> all;
    // The tables have different lengths and so different types; spans give them one type to loop
    // over.
    for (const auto group : std::initializer_list<std::span<const RoundTrip>>{kAccount, kRuns, kCollection, kEconomy,
                                                                              kFriends, kRanksAndMail}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

// SetGuide and RoleChange run in the background: they neither raise the waiting mask nor call the
// callback. Their replies are still applied, as the Mail change of RoleChange shows.
bool isAwaited(const RoundTrip& trip) {
    return trip.key != "SetGuide" && trip.key != "RoleChange";
}

// Plays one row at a time against the scripted peer. All rows of a test share one hub and one
// peer, so play() resets what the previous row left behind.
class MessagesTest : public HubTest {
protected:
    /// Sends from a fresh model and returns what changed in it.
    Snapshot play(const RoundTrip& trip, const std::string& reply) {
        // Sets the baseline that modelChanges() compares with, so it has to come before the
        // request. It also puts back the 'stale' token after a login has replaced it.
        makeModelStale();
        acks.clear();
        // The answer must be in place before the request goes out.
        peer.reply(trip.key, reply);
        trip.send(hub(), recordAck());
        // Checked before finishExchanges(), as the mask is only up while the reply is outstanding.
        EXPECT_EQ(isWaiting(), isAwaited(trip));
        finishExchanges();
        EXPECT_FALSE(isWaiting());
        // Exactly one call for an awaited message: a callback that is lost or runs twice fails
        // here.
        EXPECT_EQ(acks.size(), isAwaited(trip) ? 1u : 0u);
        return modelChanges();
    }
};

TEST_F(MessagesTest, EveryKeySendsItsFieldsAndAppliesItsReply) {
    // A set, because several keys have more than one row: the 55 rows cover 44 keys.
    std::set<std::string> keys;
    for (const RoundTrip& trip : allRoundTrips()) {
        SCOPED_TRACE(trip.key + " answered with " + trip.reply);
        EXPECT_EQ(play(trip, trip.reply), trip.changes);

        // Every request but the login starts with the model's token, which is 'stale' after the
        // reset. The login must leave it out even though the model holds one.
        const std::string token = trip.key == "UserLogin" ? "" : "token: 'stale' ";
        // The latest request is the one play() has just sent.
        const ScriptedPeer::Asked asked = peer.asked().back();
        EXPECT_EQ(asked.method + " " + asked.path, "POST /" + trip.key);
        // Comparing encoded bytes also catches a field that is sent but not listed in the row.
        EXPECT_EQ(asked.body, encode(trip.key + "_Req", token + trip.request));
        keys.insert(trip.key);
    }
    // Fails when a key loses its last row, or when a new one is added without raising this number.
    EXPECT_EQ(keys.size(), 44u);
    EXPECT_THAT(logged(), testing::HasSubstr("[Network]INFO: login->\n{\nusername: \"ann\"\n}"));
    EXPECT_THAT(logged(), testing::HasSubstr("[Network]INFO: buyCoin_ack<-\n{\ncoin: 1\ndiamond: 2\n}"));
    // The log now covers every row. The password value must not be in it, and neither may the word
    // token, which rules out the field name as well as 'fresh-token'.
    for (const char* secret : {"hunter22", "token"}) EXPECT_THAT(logged(), testing::Not(testing::HasSubstr(secret)));
}

TEST_F(MessagesTest, ARefusalChangesNothingWhateverItCarries) {
    for (const RoundTrip& trip : allRoundTrips()) {
        // PvpMatchingPay is left out because a refusal does change the model there, resetting
        // PvpPayType to 0. The messages that are not awaited never call back, so there would be no
        // ack to inspect below.
        if (trip.key == "PvpMatchingPay" || !isAwaited(trip)) continue;
        for (const int type : {3, notice::kSilentRefusal}) {
            SCOPED_TRACE(trip.key + " refused with " + std::to_string(type));
            // The refusal is put in front of the normal reply, for BuyCoin "msgtype: 3 coin: 1
            // diamond: 2", so a handler that applies fields before checking the type is caught. An
            // empty Snapshot means no property moved.
            EXPECT_EQ(play(trip, "msgtype: " + std::to_string(type) + " " + trip.reply), Snapshot{});
            EXPECT_EQ(acks.at(0).getMessageType(), type);
            EXPECT_FALSE(acks.at(0).succeeded());
        }
    }
}

}  // namespace
