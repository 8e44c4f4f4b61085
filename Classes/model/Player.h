#pragma once

#include <memory>
#include <string>

#include "engine/core/Property.h"
#include "model/GameEnums.h"
#include "model/ListItems.h"
#include "model/Model.h"
#include "tool/Singleton.h"

class AckInfo;
class Levels;
class SaveFile;

/// Declares an owned list of records with a getter that hands out the list itself.
#define LIST_PROPERTY(Item, Name) \
private:                          \
    ItemList<Item> m_##Name;      \
                                  \
public:                           \
    ItemList<Item>& get##Name() { \
        return m_##Name;          \
    }                             \
    static_assert(true)

/// The client's mirror of the signed-in account. The server owns every value here: screens check what the player can
/// afford and send a request, and the reply handlers copy the new values in. It lives until the application ends; a
/// logout only clears the credentials, and the next login refills it.
class Player final : public Model, public Singleton<Player> {
public:
    static constexpr int kDefaultPowerMaxTime = 600;
    /// Stored as the user name or password to say that there is none.
    static constexpr const char* kNoCredential = "0";

    Player();
    ~Player();
    bool init();
    static void destroyInstance();
    void dataUpdated() override {}

    // Account
    PROPERTY(std::string, UserName);
    PROPERTY(std::string, Nickname);
    PROPERTY(std::string, Token);
    PROPERTY(int, PlayerId);
    PROPERTY(int, Level);
    PROPERTY(int, Vip);
    PROPERTY(int, CreateTime);
    PROPERTY(int, LastLoginTime);
    PROPERTY(int, LoginCount);
    PROPERTY(bool, DayFirstLogin);
    PROPERTY(int, TswkLogin);  ///< Logins this week.
    PROPERTY(int, WeekendLogin);
    PROPERTY(int, GuidID);      ///< Tutorial progress; see GuideIds.h.
    PROPERTY(int, OldGuideID);  ///< The resume point that the tutorial is walking back to.

    // Balances
    PROPERTY(int, Coin);
    PROPERTY(int, Diamond);
    PROPERTY(int, RankScore);
    PROPERTY(int, FriendShip);
    PROPERTY(int, PvpPayType);   ///< Asset type of the last PvP entry fee.
    PROPERTY(int, LotGoldFree);  ///< 1 when today's free draw is used, as is the next.
    PROPERTY(int, LotDiamondFree);
    LIST_PROPERTY(LotteryListItem, LotteryList);  ///< The last draw.

    // Power
    PROPERTY(int, Power);
    PROPERTY(int, PowerMaxTime, kDefaultPowerMaxTime);  ///< Seconds for one point to come back.
    PROPERTY(int, PowerTimestamp);                      ///< Unix time from which recovery is counted.
    PROPERTY(int, GameTimestamp);                       ///< Unix time at which the last run started.
    PROPERTY(int, PowerCount);                          ///< Calls of setRecoverTime() since the last stamp.
    PROPERTY(int, GetPower);
    PROPERTY(bool, IsSendPower);

    // Roles, attributes and items
    PROPERTY(int, RoleId);
    LIST_PROPERTY(RoleListItem, RoleList);
    PROPERTY(int, AttributeHP);
    PROPERTY(int, AttributeAttack);
    PROPERTY(int, AttributeScore);
    PROPERTY(int, RandomItemId);
    PROPERTY(int, Item2Num);
    PROPERTY(int, Item3Num);
    PROPERTY(int, Item4Num);
    PROPERTY(int, Item5Num);
    PROPERTY(int, Item6Num);
    PROPERTY(int, ConsumeItemNum);  ///< Items used in the last run.

    // Buddies. The colour lists are views that MyUIHelper::collatingBuddyList() rebuilds.
    PROPERTY(int, Bag);
    PROPERTY(int, FirstDiamondSummon);
    PROPERTY(int, BuddyRedMark);
    PROPERTY(int, BuddyYellowMark);
    PROPERTY(int, BuddyBlueMark);
    PROPERTY(int, SummonBuddyMark);
    PROPERTY(int, CompoundBuddyId);
    LIST_PROPERTY(BuddyListItem, BuddyList);
    LIST_PROPERTY(BuddyListItem, RedBuddyList);
    LIST_PROPERTY(BuddyListItem, YellowBuddyList);
    LIST_PROPERTY(BuddyListItem, BlueBuddyList);

    // Stages and records. "Tsw" is this week.
    PROPERTY(std::string, Stage);  ///< One value for each stage, separated by commas.
    PROPERTY(int, StageStarNum);
    LIST_PROPERTY(StageListItem, StageList);
    PROPERTY(int, Chapter);
    PROPERTY(int, ScoreCommon);
    PROPERTY(int, ScoreHard);
    PROPERTY(int, ScoreDream);
    PROPERTY(int, ScoreAbyss);
    PROPERTY(int, TswScore);
    PROPERTY(int, HistoryScore);
    PROPERTY(int, TswHeight);
    PROPERTY(int, HistoryHeight);

    // Ranks, friends and mail
    PROPERTY(int, MyRank);
    PROPERTY(int, MyRankLast);
    PROPERTY(int, WorldRankTimes);  ///< Sent back with the next world-rank request.
    PROPERTY(std::string, RecommendUsername);
    PROPERTY(std::string, RecommendNickname);
    PROPERTY(int, RecommendScore);
    PROPERTY(engine::RefPtr<PlayerInfoItem>, PlayerInfo,
             PlayerInfoItem::create());  ///< The last player card asked for.
    LIST_PROPERTY(FriendListItem, FriendRankList);
    LIST_PROPERTY(FriendListItem, WorldRankList);
    LIST_PROPERTY(FriendListItem, LastRankList);
    LIST_PROPERTY(FriendListItem, NearbyFriendList);
    LIST_PROPERTY(FriendListItem, ApplyFriendList);
    LIST_PROPERTY(FriendListItem, SearchFriendList);
    LIST_PROPERTY(FriendHelpItem, FriendHelpList);
    LIST_PROPERTY(MailListItem, FriendMailList);
    LIST_PROPERTY(MailListItem, SystemMailList);

    // Tasks and activities
    PROPERTY(int, CurTaskId);
    PROPERTY(int, TaskDemand);
    PROPERTY(int, TaskCurrent);
    PROPERTY(int, TaskCompleteNum);
    PROPERTY(int, ActiveSum);
    PROPERTY(std::string, ActiveGot);  ///< The activity chests already taken.
    LIST_PROPERTY(ActiveListItem, ActiveList);

    // The notice board
    PROPERTY(int, NoticeId);  ///< The last notice seen.
    PROPERTY(bool, IsNewNotice);
    PROPERTY(std::string, NoticeImgUrl);
    PROPERTY(int, NoticeImgCount);
    LIST_PROPERTY(NoticeListItem, NoticeList);

    // What is waiting for the player, as the server's notices tell it
    PROPERTY(int, Rank);
    PROPERTY(int, Mail);
    PROPERTY(int, Reward);
    PROPERTY(int, TaskState);
    PROPERTY(int, Apply);

    // Settings
    PROPERTY(int, Playmode);
    PROPERTY(bool, BgVolum);
    PROPERTY(bool, EffVolum);
    PROPERTY(int, Sensitivity);

    // Kept on the device only
    PROPERTY(int, NetworkState);  ///< The last network check; 1 is online.
    PROPERTY(int, HomeSceneCounter);
    PROPERTY(int, LocalLoginCount);
    PROPERTY(int, LoginTimestamp);
    PROPERTY(int, IsWeekLogin);
    PROPERTY(bool, IsLevelModeLayer);
    PROPERTY(bool, FirstLoginRewardSwitch);
    PROPERTY(int, Version);
    PROPERTY(int, CDK);
    PROPERTY(int, Wall);
    PROPERTY(std::string, IDFA);
    PROPERTY(std::string, IsFirstRevive);

    /// Asks the platform afresh and remembers the answer.
    int getNetworkState();
    /// Also logs an id that cannot be right.
    int getPlayerId();

    /// Interprets the type and text that open every reply; true when the reply's fields may be applied.
    bool msgInfo(int type, const std::string& text);
    /// Applies one server notice, with the same result.
    bool msgInfoactive(int type, const std::string& value);

    /// Whether the balance covers `amount`; tells the player when it does not.
    bool assetIsAfford(int assetType, int amount, GuideType guide = GuideType::kOfferShop);
    /// Spending happens on the server, so these two change nothing and return 0.
    int assetConsume(int assetType, int amount, GuideType guide = GuideType::kOfferShop);
    int assetBuy(int payType, int payAmount, int getType, int getAmount);
    void assetAdd(int assetType, int amount, VerType ver = VerType::kServer);

    /// Whether either page of the lottery still has today's free draw.
    bool hasFreeDraw() const { return m_LotGoldFree == 0 || m_LotDiamondFree == 0; }

    /// Seconds until the next point of power.
    int getRecoverTime() const { return m_recoverTime; }
    void setRecoverTime(int seconds);
    /// Every 62nd call stamps PowerTimestamp, which under the currency bar's countdown is about once a minute.
    void setPowerTime();

    /// The new buddy's mark, or -1 when the server makes the change.
    int addBuddy(int buddyId, int level, VerType ver = VerType::kServer);
    bool deleteBuddy(int mark);
    /// The card has been looked at.
    void markNewBuddy(int mark);

    /// The count held of battle item 2 to 6, by its number. Any other item reads as 0 and cannot be set.
    int getItemNum(int item) const;
    void setItemNum(int item, int count);

    /// The role's record, or null.
    RoleListItem* findRole(int roleId) const;
    /// False when the role is owned already; one that was only shown becomes owned at level 1.
    bool addRole(int roleId, int level);
    bool roleUp(int roleId);

    /// `index` counts from 0; one outside the list is ignored.
    void setStageLevel(int index, int value);
    /// A stage that the list does not have counts as locked.
    int getStageLevel(int index) const;

    /// The credentials of the automatic login; empty when there are none. The password is kept in the platform's
    /// protected storage.
    std::string getUsernameLocal() const;
    void setUsernameLocal(const std::string& name);
    std::string getPasswordLocal() const;
    void setPasswordLocal(const std::string& password);
    /// Forgets the login and what belongs to it, as a logout must.
    void forgetLogin();
    void initData();
    void SaveData();
    void DBClose();

    // Bookkeeping on the device, for play without a server. The running game takes all of this from replies.
    void firstLogin();
    void dayFirst();
    void firstLoginReward();
    void getTask();
    void initTask(int id);
    void setTaskProgress(int id, int amount);
    bool completeTask();
    /// A hook for task progress; the server counts it.
    void checkCurTask(int /*amount*/, int /*condition*/, ...) {}
    /// Loads the whole model from the local sections of the save file.
    void initDataALL();
    void simulativeData() { initDataALL(); }

private:
    static void onNoticeRolesAck(const AckInfo& ack);
    void returnToLogin();
    int startingTaskProgress(int id) const;
    bool isTaskFulfilled() const { return m_TaskCurrent > 0 && m_TaskCurrent >= m_TaskDemand; }
    void loadLocalValues(const Levels& section);
    void loadLocalRoles();
    void loadLocalBuddies();

    std::unique_ptr<SaveFile> m_saveFile;
    int m_recoverTime = 0;
};

#undef LIST_PROPERTY

/// The player, for short.
inline Player& player() {
    return *Player::getInstance();
}
