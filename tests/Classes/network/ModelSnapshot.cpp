/*
 * Fills the model with known stale values and later reports, as text under each property's name,
 * which ones no longer hold them. The table kProperties pairs each name with one function that
 * makes the property stale and one that prints it, and overloads of stale() and show() choose the
 * form by type. makeModelStale() has to run before modelChanges(), because it fills the shared
 * staleSnapshot used for the comparison. snapshot() parses hand-written expectations into the same
 * form.
 */
#include "tests/Classes/network/ModelSnapshot.h"

#include <functional>
#include <sstream>
#include <vector>

#include "model/Player.h"
#include "view/battle/control/BattleControl.h"

namespace {

template <typename... Fields>
std::string join(const Fields&... fields) {
    // The exchange yields the empty separator once and a comma from then on, so 1 and 3 give
    // "1,3". Flags print as 0 or 1.
    std::ostringstream text;
    const char* separator = "";
    ((text << std::exchange(separator, ",") << fields), ...);
    return text.str();
}

// clang-format off
std::string fields(const StageListItem& r) { return join(r.value); }
std::string fields(const RoleListItem& r) { return join(r.roleId, r.level); }
std::string fields(const ActiveListItem& r) { return join(r.id, r.current); }
std::string fields(const LotteryListItem& r) { return join(r.itemId, r.itemNum); }
std::string fields(const NoticeListItem& r) { return join(r.title, r.playTime, r.content, r.remark, r.isOpen); }
// clang-format on

std::string fields(const BuddyListItem& r) {
    // The order is what expectations rely on: (4,5001,2,1,99,0,0) is mark 4, buddy 5001, level 2,
    // colour 1, created at 99, neither new nor equipped.
    return join(r.mark, r.buddyid, r.level, r.color, r.createTime, r.isNew, r.isEquip);
}
std::string fields(const MailListItem& r) {
    return join(r.mailId, r.content, r.itemType, r.itemNum, r.removeTime, r.friendName);
}
std::string fields(const FriendListItem& r) {
    return join(r.userName, r.nickname, r.weekScore, r.scoreType, r.sendPower, r.nextTime, r.distance, r.applyToday);
}
std::string fields(const FriendHelpItem& r) {
    return join(r.userName, r.nickname, r.weekScore, r.helpTimes, r.helpCost, r.roleId, r.cardId);
}
std::string fields(const PlayerInfoItem& r) {
    return join(r.nickname, r.level, r.historyScore, r.weekScore, r.roleId, r.cardRedId, r.cardYellowId, r.cardBlueId,
                r.goldNum, r.silverNum, r.copperNum, r.historyHeight, r.weekHeight);
}

// A number equal to the simulated time prints as NOW. Flags also land in this overload and print
// as 0 or 1.
std::string show(int number) {
    return number == kSnapshotTime ? "NOW" : join(number);
}
std::string show(const std::string& text) {
    return text;
}
template <typename Item>
std::string show(const engine::RefPtr<Item>& record) {
    // The record is dereferenced, so it must not be null.
    return "(" + fields(*record) + ")";
}
template <typename Item>
std::string show(const ItemList<Item>& list) {
    // Records follow each other without a separator, and an empty list gives an empty text, as in
    // "FriendMailList=".
    std::string text;
    for (const auto& record : list) text += show(record);
    return text;
}

// The stale value of a property, chosen by the type of its present one.
int stale(int) {
    // Not zero, so that a field reset to 0 counts as a change.
    return 777;
}
bool stale(bool) {
    // Flags start as false and show up among the changes once they are true.
    return false;
}
std::string stale(const std::string&) {
    return "stale";
}
template <typename Item>
engine::RefPtr<Item> stale(const engine::RefPtr<Item>&) {
    // An empty record rather than null, since show() dereferences it.
    return Item::create();
}
template <typename Item>
ItemList<Item> stale(const ItemList<Item>&) {
    // One row, so that clearing, replacing and appending all leave different texts.
    return {Item::create()};
}

struct Property {
    const char* name;
    void (*makeStale)();
    std::string (*text)();
};

// clang-format off
#define VALUE_OF(Owner, Name) \
    {#Name, [] { Owner::getInstance()->set##Name(stale(Owner::getInstance()->get##Name())); }, \
     [] { return show(Owner::getInstance()->get##Name()); }}
// Lists are assigned through the reference their getter returns, where single values go through a
// setter. The name becomes both the accessor's suffix and the key in the snapshot.
#define LIST_OF(Owner, Name) \
    {#Name, [] { Owner::getInstance()->get##Name() = stale(Owner::getInstance()->get##Name()); }, \
     [] { return show(Owner::getInstance()->get##Name()); }}
#define VALUE(Name) VALUE_OF(Player, Name)
#define LIST(Name) LIST_OF(Player, Name)
#define BATTLE(Name) VALUE_OF(BattleControl, Name)

// Only properties listed here are reset and compared, and their names are the keys that
// expectations must use.
const Property kProperties[] = {
    VALUE(Token), VALUE(UserName), VALUE(Nickname), VALUE(Level), VALUE(Vip), VALUE(CreateTime), VALUE(LastLoginTime),
    VALUE(LoginCount), VALUE(DayFirstLogin), VALUE(TswkLogin), VALUE(WeekendLogin), VALUE(GuidID), VALUE(Coin),
    VALUE(Diamond), VALUE(RankScore), VALUE(FriendShip), VALUE(PvpPayType), VALUE(LotGoldFree), VALUE(LotDiamondFree),
    VALUE(Power), VALUE(RecoverTime), VALUE(PowerTimestamp), VALUE(GetPower), VALUE(IsSendPower), VALUE(RoleId),
    VALUE(AttributeHP), VALUE(AttributeAttack), VALUE(AttributeScore), VALUE(RandomItemId), VALUE(Item2Num),
    VALUE(Item3Num), VALUE(Item4Num), VALUE(Item5Num), VALUE(Item6Num), VALUE(Bag), VALUE(BuddyRedMark),
    VALUE(BuddyYellowMark), VALUE(BuddyBlueMark), VALUE(SummonBuddyMark), VALUE(CompoundBuddyId), VALUE(Stage),
    VALUE(StageStarNum), VALUE(Chapter), VALUE(ScoreHard), VALUE(ScoreDream), VALUE(ScoreAbyss), VALUE(TswScore),
    VALUE(HistoryScore), VALUE(MyRank), VALUE(MyRankLast), VALUE(WorldRankTimes), VALUE(RecommendUsername),
    VALUE(RecommendNickname), VALUE(RecommendScore), VALUE(PlayerInfo), VALUE(CurTaskId), VALUE(TaskDemand),
    VALUE(TaskCurrent), VALUE(TaskCompleteNum), VALUE(TaskState), VALUE(ActiveSum), VALUE(ActiveGot), VALUE(Mail),
    VALUE(Apply), VALUE(Playmode), VALUE(BgVolum), VALUE(EffVolum), VALUE(Sensitivity),

    LIST(StageList), LIST(RoleList), LIST(BuddyList), LIST(LotteryList), LIST(FriendRankList), LIST(WorldRankList),
    LIST(LastRankList), LIST(NearbyFriendList), LIST(ApplyFriendList), LIST(SearchFriendList), LIST(FriendHelpList),
    LIST(FriendMailList), LIST(SystemMailList), LIST(ActiveList), LIST(NoticeList),

    BATTLE(SpropSprite), BATTLE(SpropDieSprite), BATTLE(SpropScoreAdd), BATTLE(SpropGoldAdd), BATTLE(SpropSheild),
    BATTLE(ResultTotal), BATTLE(ResultScore), BATTLE(ResultHeightTotal), LIST_OF(BattleControl, FriendPassList),
};
// clang-format on

Snapshot staleSnapshot;

}  // namespace

Snapshot snapshot(const std::string& text) {
    Snapshot result;
    std::istringstream entries(text);
    // Leading blanks and line breaks are skipped before a name, so entries may wrap. The value
    // runs to the next semicolon and may hold commas or be empty; "Coin=1; Mail=" gives Coin "1"
    // and Mail "".
    for (std::string name; std::getline(entries >> std::ws, name, '=');) std::getline(entries, result[name], ';');
    return result;
}

void makeModelStale() {
    for (const Property& property : kProperties) {
        property.makeStale();
        // The text is read back from the model, so the baseline is what the property really holds
        // after being set.
        staleSnapshot[property.name] = property.text();
    }
}

Snapshot modelChanges() {
    Snapshot changes;
    for (const Property& property : kProperties) {
        // Texts are compared, so a property that was written but still prints the same is not
        // reported.
        if (property.text() != staleSnapshot[property.name]) changes[property.name] = property.text();
    }
    return changes;
}
