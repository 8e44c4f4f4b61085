/*
 * Carries out small operations that the screens share, mostly by passing them to singletons such
 * as the player, the tip and toast layers, the battle controller and the config tables. Message
 * keys are turned into text here before they reach a layer. What must last between calls, such as
 * timestamps, power and login flags, is kept in the player, so several functions that look like
 * queries or updates also use up the value they read.
 */
#include "view/home/common/MyUIHelper.h"

#include <algorithm>
#include <ctime>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "model/Player.h"
#include "tool/QelFormat.h"
#include "util/BattleBuddyInfo.h"
#include "util/BuddyInfo.h"
#include "util/Function.h"
#include "util/JsonConfigUtil.h"
#include "util/PlatformUtil.h"
#include "util/RoleInfo.h"
#include "util/StringInfo.h"
#include "util/TimeUnits.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/control/BattleIds.h"
#include "view/home/buddy/BigBuddyLayer.h"
#include "view/home/common/AssetsLayer.h"
#include "view/home/common/ItemShow2Layer.h"
#include "view/home/common/ItemShowLayer.h"
#include "view/home/common/MsgBox.h"
#include "view/home/common/NotifyBoxUILayer.h"
#include "view/home/common/ShareToIntenet.h"
#include "view/home/common/TextFloatLabelLayer.h"
#include "view/home/common/TipLayer.h"
#include "view/home/common/TouchedEventMaskLayer.h"
#include "view/home/social/PersonalInfoLayer.h"

bool g_androidReductionSwitch = settings::kReducedScale;

namespace {

constexpr int kRewardPopupDz = 25;

// What the player is lent for the tutorial battle.
constexpr int kTutorialRedBuddy = 5008;
constexpr int kTutorialYellowBuddy = 5001;
constexpr int kTutorialBlueBuddy = 5009;
constexpr int kTutorialBuddyLevel = 1;
constexpr int kTutorialHP = 100;

std::string text(const std::string& key) {
    return StringInfo::getInstance()->getString(key);
}

// Spends `elapsed` seconds one point at a time. Say a point takes 300 seconds, the next is due in
// 100, power is three short of full and 450 have passed: the first point leaves 350, the second
// leaves 50, and the third is then due in 250. Once power is full, the remaining seconds are
// dropped.
void recoverPower(Player& player, std::int64_t elapsed) {
    while (player.getPower() < asset::kFullPower) {
        const int untilNextPoint = player.getRecoverTime();
        // Equal values grant nothing yet: the wait is stored as 0, and the point comes with the
        // next call that has time to spend. `elapsed` is at least 0 here, so the difference fits
        // the int that it came from.
        if (untilNextPoint >= elapsed) return player.setRecoverTime(static_cast<int>(untilNextPoint - elapsed));
        player.setPower(player.getPower() + 1);
        // A full player waits for nothing, so the stored wait is 0 and not a whole period.
        player.setRecoverTime(player.getPower() >= asset::kFullPower ? 0 : player.getPowerMaxTime());
        // This takes off the wait that was read before the setter above replaced it with the next
        // point's.
        elapsed -= untilNextPoint;
    }
}

// Collects the id, the level and the skill values of one lent card. Skills are numbered from 1,
// and each value is stored under its skill's type, so of two skills with one type the later value
// would stay.
BattleControl::CardValues tutorialCardValues(int buddyId) {
    const BuddyInfo& buddies = *BuddyInfo::getInstance();
    BattleControl::CardValues values{{card::kId, buddyId}};
    for (int skill = 1; skill <= buddies.getSkillNum(buddyId); ++skill) {
        values[buddies.getSkillType(buddyId, skill)] = buddies.getSkillVar(buddyId, kTutorialBuddyLevel, skill);
    }
    values[card::kLevel] = kTutorialBuddyLevel;
    return values;
}

void lendTutorialCards(BattleControl& battle) {
    const BattleBuddyInfo& cards = *BattleBuddyInfo::getInstance();
    battle.setRedCardID(cards.getBattleBuddyId(kTutorialRedBuddy));
    battle.setRedCardName(kTutorialRedBuddy);
    battle.setYellowCardID(cards.getBattleBuddyId(kTutorialYellowBuddy));
    battle.setYellowCardName(kTutorialYellowBuddy);
    battle.setBlueCardID(cards.getBattleBuddyId(kTutorialBlueBuddy));
    battle.setBlueCardName(kTutorialBlueBuddy);
    // No green buddy is lent. The zeros replace whatever the controller held before, and the card
    // values below have no green entry.
    battle.setGreenCardID(0);
    battle.setGreenCardName(0);
    battle.setCardVar({{card::kRed, tutorialCardValues(kTutorialRedBuddy)},
                       {card::kYellow, tutorialCardValues(kTutorialYellowBuddy)},
                       {card::kBlue, tutorialCardValues(kTutorialBlueBuddy)}});
}

}  // namespace

// The layer becomes a sibling of `node`, so it isn't moved or hidden with it. Nothing is added
// when `layer` is null or `node` has no parent, and the caller isn't told.
void MyUIHelper::addLayer(engine::Node* node, engine::Node* layer, int dz) {
    if (layer && node->getParent()) node->getParent()->addChild(layer, node->getLocalZ() + dz);
}

void MyUIHelper::clearUIScene() {
    AssetsLayer::destroyInstance();
    BigBuddyLayer::destroyInstance();
    PersonalInfoLayer::destroyInstance();
    TipLayer::destroyInstance();
}

void MyUIHelper::clearAll() {
    clearUIScene();
    NotifyBoxUILayer::destroyInstance();
    MsgBox::destroyInstance();
    TouchedEventMaskLayer::destroyInstance();
}

void MyUIHelper::winTips(const std::string& message) {
    TipLayer::getInstance()->show(message);
}

void MyUIHelper::winTipsByStringInfo(const std::string& key) {
    winTips(text(key));
}

void MyUIHelper::TextTips(const std::string& message) {
    TextFloatLabelLayer::getInstance()->show(message);
}

void MyUIHelper::TextTipsByStringInfo(const std::string& key) {
    TextTips(text(key));
}

void MyUIHelper::consumeGuide(ConsumeType type) {
    std::string offer;
    if (type == ConsumeType::kCoin) offer = text("consume_notice_gold");
    if (type == ConsumeType::kDiamond) offer = text("consume_notice_diamond");
    // The type is captured by value, since the closure can run after this function has returned.
    TipLayer::getInstance()->show(offer, [type] { onConsumeGuideConfirmed(type); });
}

void MyUIHelper::onConsumeGuideConfirmed(ConsumeType type) {
    AssetsLayer::getInstance()->openShopLayer(type == ConsumeType::kDiamond ? BuyPal::kDiamond : BuyPal::kGold);
}

void MyUIHelper::unlockRoleNotice(int roleId) {
    TipLayer::getInstance()->show(RoleInfo::getInstance()->getName(roleId) + text("notice_unlock_role"), nullptr);
}

// The record itself marks the notice as given: a second call for the same role finds it and
// returns at once, even though the role is still not owned.
void MyUIHelper::checkRoleUnlock(int roleId) {
    if (player().findRole(roleId)) return;
    player().addRole(roleId, role::kNotOwned);
    unlockRoleNotice(roleId);
}

void MyUIHelper::showGetItem(engine::Node* node, int type, int count) {
    addLayer(node, ItemShowLayer::create(type, count), kRewardPopupDz);
}

void MyUIHelper::showGetItemFive(engine::Node* node, const ItemList<LotteryListItem>& rewards) {
    addLayer(node, ItemShow2Layer::create(rewards), kRewardPopupDz);
}

void MyUIHelper::updatePower(UpdatePowerType type) {
    Player& player = *Player::getInstance();
    const std::int64_t now = Function::getCurrTime();
    int since = 0;
    if (type == UpdatePowerType::kFromGameTimestamp) since = player.getGameTimestamp();
    if (type == UpdatePowerType::kFromPowerTimestamp) since = player.getPowerTimestamp();

    // Using a timestamp also retires it, so that the same stretch of time isn't paid out twice:
    // the game timestamp goes to 0, the power timestamp moves to now. Where no game timestamp is
    // set, the power timestamp starts at now and no power is granted.
    if (since > 0 && type == UpdatePowerType::kFromGameTimestamp) {
        player.setGameTimestamp(0);
    } else {
        player.setPowerTimestamp(static_cast<int>(now));
    }
    // A clock that was set back must not lengthen the wait.
    if (since > 0) recoverPower(player, std::max<std::int64_t>(now - since, 0));
}

bool MyUIHelper::isNetwork(CheckNetworkType type) {
    Player& player = *Player::getInstance();
    if (player.getNetworkState() != PlatformUtil::kOnline) {
        if (type == CheckNetworkType::kToast) TextTipsByStringInfo("network_connectionless");
        return false;
    }
    // The id is forced to 0 for kSilentNoAccount, which skips the account step. A player whose id
    // is 0 skips it too, and the result is true either way.
    if (const int id = type == CheckNetworkType::kSilentNoAccount ? 0 : player.getPlayerId()) {
        engine::log("MyUIHelper::isNetwork");
        ShareToIntenet::getInstance()->setAccount(std::to_string(id));
    }
    return true;
}

bool MyUIHelper::isDayFirst() {
    return true;
}

bool MyUIHelper::isWeekFirst() {
    // Reading the flag uses it up: the call that finds 1 sets it to 0, so the next call gives
    // false until the flag is set again.
    if (player().getIsWeekLogin() != 1) return false;
    player().setIsWeekLogin(0);
    return true;
}

std::string MyUIHelper::timeConvert(std::int64_t unixTime) {
    // A list fetched earlier can hold a mail whose time has run out since.
    const std::int64_t left = std::max<std::int64_t>(unixTime - Function::getCurrTime(), 0);
    // Whole days come first and the hours from the remainder: 93600 seconds left give 1 day and 2
    // hours. Minutes are cut off, so anything under an hour shows as 0 and 0.
    const std::int64_t days = left / kSecondsPerDay;
    const std::int64_t hours = left % kSecondsPerDay / kSecondsPerHour;
    return fillNumbers(text("removeTime"), {static_cast<double>(days), static_cast<double>(hours)});
}

std::string MyUIHelper::timeConvert2(std::int64_t unixTime) {
    const std::time_t time = unixTime;
    std::tm local{};
    // localtime_r fills the local struct instead of a shared static one, and gives null for a time
    // it can't convert; the result is then an empty string.
    if (!localtime_r(&time, &local)) return {};
    return QelFormat("%d/%d %d:%d %d", local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

int MyUIHelper::randomNum(int a, int b) {
    // For 3 and 7 this draws one of 5 values and adds it to 3. Reversed bounds give `a`, and the
    // width b - a + 1 must fit an int.
    return b < a ? a : a + Function::draw(b - a + 1);
}

std::vector<std::string> MyUIHelper::loadNicknames() {
    const JsonDocument table = JsonConfigUtil::loadConfig("NICKNAME_INFO.json");
    return Function::split(table.root()["nickNameStr"].asText(), ",");
}

std::string MyUIHelper::getRandomNickname() {
    const std::vector<std::string> names = loadNicknames();
    // An empty table is caught first, because it has no index to draw.
    return names.empty() ? std::string() : names[Function::draw(static_cast<int>(names.size()))];
}

int MyUIHelper::myStringLenght(const std::string& name) {
    constexpr char32_t kFirstWide = 0x80;
    int length = 0;
    // `next` moves `at` past the whole character, so the loop has no step of its own. A name of
    // two ASCII letters and one Chinese character counts 4, though it takes 5 bytes.
    for (size_t at = 0; at < name.size();) length += engine::utf8::next(name, at) < kFirstWide ? 1 : 2;
    return length;
}

void MyUIHelper::setNewBattleData() {
    BattleControl& battle = *BattleControl::getInstance();
    battle.setBattleMod(battlemode::kEndless);
    battle.setBattleLevel(1);
    battle.setHeroID(role::kFirst);
    battle.setResultScore(0);
    battle.setAddScore(0);
    battle.setAddGold(0);
    lendTutorialCards(battle);

    battle.setControlSpeedPer(1);
    // Any other play mode leaves the gravity setting of the controller as it was.
    const int playMode = player().getPlaymode();
    if (playMode == play_mode::kTilt) battle.setGravityControl(true);
    if (playMode == play_mode::kFinger) battle.setGravityControl(false);

    battle.setHeroSettingHP(kTutorialHP);
    battle.setSpropSprite(shopprop::kNone);
    battle.setSpropDieSprite(shopprop::kNone);
    battle.setSpropScoreAdd(shopprop::kNone);
    battle.setSpropGoldAdd(shopprop::kNone);
    battle.setSpropSheild(shopprop::kNone);
}

bool MyUIHelper::isReductionVer() {
    return g_androidReductionSwitch;
}
