/*
 * Copies the player's state and the game tables into the shared battle controller. The three run
 * functions all end in setRun, which writes the score, items, hero, cards and controls. Only a
 * climb spends the player's items, and it does so before setRun, which just receives the finished
 * slots. The enter functions set the mode and level and replace the scene, but hand over none of
 * the other values, so a run function has to come first.
 */
#include "view/home/entry/BattleSetup.h"

#include <initializer_list>

#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "model/ItemIds.h"
#include "model/Player.h"
#include "util/AttributeInfo.h"
#include "util/BattleBuddyInfo.h"
#include "util/BattleItemInfo.h"
#include "util/BuddyInfo.h"
#include "util/RoleInfo.h"
#include "view/battle/BattleScene.h"
#include "view/battle/control/BattleControl.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/common/ShareToIntenet.h"

namespace battlesetup {

namespace {

constexpr double kThirdHeroGoldBonus = 0.3;
// FriendHelp carries a buddy id but no level, so the helping card is valued at this one.
constexpr int kHelpCardLevel = 1;
constexpr int kLowestSensitivity = 1;
constexpr int kHighestSensitivity = 3;
// Sensitivity 1, 2 and 3 give a control speed of 0.5, 1.0 and 1.5.
constexpr float kSpeedPerSensitivity = 0.5f;
/// An item slot that is out of play. In the death slot, 0 would say that its item was used.
constexpr int kClosedSlot = -1;

// The defaults describe a run without items, which is what forStage passes: four slots hold no
// item and the death slot is closed.
struct ItemSlots {
    int sprint = item::kNone;
    int death = kClosedSlot;
    int score = item::kNone;
    int gold = item::kNone;
    int shield = item::kNone;
};

/// The battle numbers the second and the third role the other way round.
int heroOf(int roleId) {
    if (roleId == role::kSecond) return role::kThird;
    if (roleId == role::kThird) return role::kSecond;
    return roleId;
}

void setHero() {
    const RoleInfo& roles = *RoleInfo::getInstance();
    const int roleId = player().getRoleId();
    const int level = player().getLevel();
    const int hero = heroOf(roleId);
    // Tests the battle's number and not the role id, so the bonus goes to a player whose role id
    // is role::kSecond. The RoleInfo lookups below keep using the role id.
    const double goldBonus = hero == role::kThird ? kThirdHeroGoldBonus : 0;
    const int extraHP = AttributeInfo::getInstance()->getDescribeNum("HP", player().getAttributeHP());

    battle().setHeroID(hero);
    battle().setAddScore(roles.getScoreExtra(roleId, level));
    battle().setAddGold(static_cast<float>(roles.getGoldExtra(roleId, level) + goldBonus));
    // The cast cuts the fraction off after the sum: 2.6 from the role and 10 from the attribute
    // give 12.
    battle().setHeroSettingHP(static_cast<int>(roles.getExtra(roleId, level, "HP") + static_cast<float>(extraHP)));
}

/// Of two values with one name, the first counts.
BattleControl::CardValues cardValues(int buddyId, int level) {
    const BuddyInfo& buddies = *BuddyInfo::getInstance();
    BattleControl::CardValues values{{card::kId, static_cast<float>(buddyId)}};
    // An id that buddy::isId rejects skips the skill lookups, which leaves just the id and the
    // level. Skills are numbered from 1.
    const int skills = buddy::isId(buddyId) ? buddies.getSkillNum(buddyId) : 0;
    for (int n = 1; n <= skills; ++n) {
        values.emplace(buddies.getSkillType(buddyId, n), buddies.getSkillVar(buddyId, level, n));
    }
    // Goes in last because emplace leaves an existing key alone: a skill whose type equals
    // card::kLevel keeps its own value, while the id above went in first and cannot be displaced.
    values.emplace(card::kLevel, static_cast<float>(level));
    return values;
}

void setCards(int helpCard) {
    BattleControl::CardVar values;
    // Fills the colour's entry in the map and returns the buddy id, so that one call serves both
    // the map and the name setter.
    const auto equip = [&values](const char* colour, int mark) {
        const int buddyId = MyUIHelper::getBuddyIdByMark(mark);
        values[colour] = cardValues(buddyId, MyUIHelper::getBuddyLevelByMark(mark));
        return buddyId;
    };
    battle().setRedCardName(equip(card::kRed, player().getBuddyRedMark()));
    battle().setYellowCardName(equip(card::kYellow, player().getBuddyYellowMark()));
    battle().setBlueCardName(equip(card::kBlue, player().getBuddyBlueMark()));
    battle().setGreenCardName(helpCard);
    // Without help the map gets no green entry, but the name above is still set to 0, which
    // overwrites the friend's card of an earlier run.
    if (helpCard > kNoHelpCard) values[card::kGreen] = cardValues(helpCard, kHelpCardLevel);
    battle().setCardVar(values);

    const BattleBuddyInfo& cards = *BattleBuddyInfo::getInstance();
    // These lookups read back the names set above, so they have to come after those setters.
    battle().setRedCardID(cards.getBattleBuddyId(battle().getRedCardName()));
    battle().setYellowCardID(cards.getBattleBuddyId(battle().getYellowCardName()));
    battle().setBlueCardID(cards.getBattleBuddyId(battle().getBlueCardName()));
    battle().setGreenCardID(cards.getBattleBuddyId(helpCard));
}

/// A setting that is not one of the known ones leaves the controller's value.
void setControls() {
    const int sensitivity = player().getSensitivity();
    if (sensitivity >= kLowestSensitivity && sensitivity <= kHighestSensitivity) {
        battle().setControlSpeedPer(kSpeedPerSensitivity * static_cast<float>(sensitivity));
    }
    if (player().getPlaymode() == play_mode::kTilt) battle().setGravityControl(true);
    if (player().getPlaymode() == play_mode::kFinger) battle().setGravityControl(false);
}

// Empty and closed slots go through the table as well, so getBattleItemId has to accept both
// item::kNone and kClosedSlot.
void setItems(const ItemSlots& slots) {
    const BattleItemInfo& items = *BattleItemInfo::getInstance();
    battle().setSpropSprite(items.getBattleItemId(slots.sprint));
    battle().setSpropDieSprite(items.getBattleItemId(slots.death));
    battle().setSpropScoreAdd(items.getBattleItemId(slots.score));
    battle().setSpropGoldAdd(items.getBattleItemId(slots.gold));
    battle().setSpropSheild(items.getBattleItemId(slots.shield));
}

void setRun(int score, const ItemSlots& slots, int helpCard) {
    battle().setResultTotal(score);
    battle().setResultScore(score);
    setItems(slots);
    setHero();
    setCards(helpCard);
    setControls();
    // A tutorial battle that ended in a game over has left this on.
    battle().setIsGuideRunning(false);
}

void listFriendsToPass() {
    BattleControl::FriendList& friends = battle().getFriendPassList();
    // The controller's list is changed in place, so the friends of an earlier run have to go
    // first.
    friends.clear();
    for (const auto& ranked : player().getFriendRankList()) {
        // The battle gets new entries with copied fields, so changing or dropping one does not
        // touch the player's rank list.
        const auto copy = FriendListItem::create();
        copy->userName = ranked->userName;
        copy->nickname = ranked->nickname;
        copy->weekScore = ranked->weekScore;
        copy->sendPower = ranked->sendPower;
        friends.push_back(copy);
    }
}

/// The random item if it is of that kind, else the first of `stock` that the player owns, else none.
int pickItem(item::Kind kind, std::initializer_list<int> stock) {
    if (kind.holds(player().getRandomItemId())) return player().getRandomItemId();
    for (const int id : stock) {
        if (player().getItemNum(id) > 0) return id;
    }
    return item::kNone;
}

/// Picks an item, takes it from the player and reports it under `reportName`.
int useItem(const char* reportName, item::Kind kind, std::initializer_list<int> stock = {}) {
    const int id = pickItem(kind, stock);
    // The id alone tells where the item came from. An id within the kind clears the random item,
    // any other lowers a count, so the ids in `stock` must lie outside the kind. The count cannot
    // fall below zero, since pickItem returns a stock id only when at least one is owned.
    if (kind.holds(id)) {
        player().setRandomItemId(item::kNone);
    } else if (id != item::kNone) {
        player().setItemNum(id, player().getItemNum(id) - 1);
    }
    ShareToIntenet::getInstance()->onUse(QelFormat(reportName, id), 1);
    return id;
}

ItemSlots takeItems() {
    ItemSlots slots;
    slots.sprint = useItem("spropSprite%d", item::kRandomSprints, {item::kMegaStart, item::kHeadStart});
    // This one stays with the player until the run's report says that it was needed.
    const int death = pickItem(item::kRandomDashes, {item::kMegaDash, item::kLastDash});
    slots.death = death == item::kNone ? kClosedSlot : death;
    // Score and gold bonuses have no stock to fall back on, so only a random item can fill these
    // two slots.
    slots.score = useItem("scoreAdd%d", item::kRandomScoreBonuses);
    slots.gold = useItem("goldAdd%d", item::kRandomGoldBonuses);
    slots.shield = useItem("sheild%d", item::kRandomShields, {item::kShield});

    int used = 0;
    // Each filled slot adds 1: a sprint and a shield without the two bonuses give 2. The death
    // item is left out because it has not been taken yet.
    for (const int id : {slots.sprint, slots.score, slots.gold, slots.shield}) used += id != item::kNone;
    player().setConsumeItemNum(used);
    return slots;
}

void stampStart() {
    player().setGameTimestamp(static_cast<int>(engine::Clock::seconds()));
}

}  // namespace

void forStage(int helpCard) {
    setRun(0, {}, helpCard);
    stampStart();
}

// Call this once for each run, since takeItems spends what the player holds and a second call
// would take more.
void forChapter(int chapter, int helpCard) {
    listFriendsToPass();
    setRun(beginScore(chapter), takeItems(), helpCard);
    stampStart();
}

// Sets the battle level itself and closes all five slots, where a stage closes just the death
// slot. It leaves the start time unstamped.
void forRace() {
    battle().setBattleLevel(1);
    listFriendsToPass();
    setRun(0, {kClosedSlot, kClosedSlot, kClosedSlot, kClosedSlot, kClosedSlot}, kNoHelpCard);
}

// Chapter 1 and any unknown number begin at 0.
int beginScore(int chapter) {
    switch (chapter) {
        case 2: return player().getScoreHard();
        case 3: return player().getScoreDream();
        case 4: return player().getScoreAbyss();
        default: return 0;
    }
}

void enterStage(int stageNumber) {
    battle().setBattleMod(battlemode::kStage);
    battle().setBattleLevel(stageNumber);
    engine::director().replaceScene(BattleScene::create());
}

// The chapter goes into the ladder level, while the battle level begins at 1 for each chapter.
void enterChapter(int chapter) {
    battle().setBattleMod(battlemode::kEndless);
    battle().setBattleLevel(1);
    battle().setLadderLevel(chapter);
    engine::director().replaceScene(BattleScene::create());
}

}  // namespace battlesetup
