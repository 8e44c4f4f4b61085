// The player's life cycle, its credentials, and the rules for its assets, power, buddies, roles and stages.

#include "model/Player.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/SecretStore.h"
#include "model/GuideIds.h"
#include "model/SaveFile.h"
#include "model/TaskIds.h"
#include "util/DBUtil.h"
#include "util/PlatformUtil.h"
#include "view/home/common/MyUIHelper.h"

namespace {

// The name of the entry in the secret store. The password is kept there, apart from the user name,
// which goes into the save file.
constexpr const char* kPasswordSecret = "password";
constexpr int kCallsBetweenPowerStamps = 61;

}  // namespace

Player::Player() : m_saveFile(std::make_unique<SaveFile>()) {}

// Defined here because deleting the save file through its unique_ptr needs the complete SaveFile
// type.
Player::~Player() = default;

bool Player::init() {
    initData();
    return true;
}

// Hides the singleton's function of the same name so that the database goes down together with the
// player, and before it.
void Player::destroyInstance() {
    DBUtil::destroyInstance();
    Singleton::destroyInstance();
}

void Player::initData() {
    m_saveFile->load();
}

void Player::SaveData() {
    m_saveFile->save();
}

void Player::DBClose() {
    // Asks for an existing instance only, so that closing does not first create a database.
    if (DBUtil* database = DBUtil::existingInstance()) database->Close();
}

std::string Player::getUsernameLocal() const {
    const Levels* section = m_saveFile->store().getLevels(SaveFile::kPlayerSection);
    const std::string name = section ? section->getStrValue(SaveFile::kUserNameKey) : "";
    // forgetLogin() stores the marker instead of removing the key; callers see an empty name in
    // both cases.
    return name == kNoCredential ? "" : name;
}

void Player::setUsernameLocal(const std::string& name) {
    LevelManage& store = m_saveFile->store();
    // The section has to be added before it is fetched, as the pointer is used below without a
    // test.
    store.add(SaveFile::kPlayerSection);
    Levels* section = store.getLevels(SaveFile::kPlayerSection);
    // Changing fails when the key is not there yet, and then it is inserted.
    if (!section->changeStrValue(SaveFile::kUserNameKey, name)) section->insert(SaveFile::kUserNameKey, name);
    SaveData();
}

std::string Player::getPasswordLocal() const {
    return engine::SecretStore::load(kPasswordSecret).value_or("");
}

void Player::setPasswordLocal(const std::string& password) {
    // The marker is never stored as a password: it erases the entry, and getPasswordLocal() then
    // returns an empty string.
    if (password == kNoCredential) {
        engine::SecretStore::erase(kPasswordSecret);
    } else {
        engine::SecretStore::store(kPasswordSecret, password);
    }
}

void Player::forgetLogin() {
    m_PowerTimestamp = static_cast<int>(engine::Clock::seconds());
    m_WorldRankTimes = 0;
    m_NearbyFriendList.clear();
    setUsernameLocal(kNoCredential);
    setPasswordLocal(kNoCredential);
    m_HomeSceneCounter = 0;
    // The next account must not jump over tutorial steps that only this one has paid for.
    m_OldGuideID = 0;
    // With a token the title screen would let the player in without a login.
    m_Token.clear();
}

int Player::getNetworkState() {
    // Asks the platform on every call; the member only keeps the latest answer.
    m_NetworkState = PlatformUtil::checkNetwork();
    return m_NetworkState;
}

int Player::getPlayerId() {
    // A negative id is logged but still returned, so callers have to cope with it.
    if (m_PlayerId < 0) engine::log("[ERROR] (Player) {Player Id}");
    return m_PlayerId;
}

// Only checks and takes nothing, but a shortage has a visible effect: the shop or a short text.
// With 30 coins, a price of 50 and kOfferShop, the shop opens from tutorial step 90 on; at step 89
// only the text appears.
bool Player::assetIsAfford(int assetType, int amount, GuideType guide) {
    // During the tutorial the shop is not offered: it would lead the player off the course.
    const bool mayOfferShop = guide == GuideType::kOfferShop && m_GuidID >= guide::kLastStepShown;
    // Kinds without a shop tab, power and rank score, always fall back to the text. A balance
    // equal to the amount is enough.
    const auto covers = [&](int balance, const char* shortageText, std::optional<ConsumeType> shopTab = {}) {
        if (balance >= amount) return true;
        if (shopTab && mayOfferShop) {
            MyUIHelper::consumeGuide(*shopTab);
        } else {
            MyUIHelper::TextTipsByStringInfo(shortageText);
        }
        return false;
    };
    switch (assetType) {
        case asset::kPower: return covers(m_Power, "power_notEnough");
        case asset::kCoin: return covers(m_Coin, "gold_notEnough", ConsumeType::kCoin);
        case asset::kDiamond: return covers(m_Diamond, "diamond_notEnough", ConsumeType::kDiamond);
        case asset::kRankScore: return covers(m_RankScore, "rankScore_notEnough");
        // Other types, friendship among them, are refused without a message.
        default: return false;
    }
}

int Player::assetConsume(int /*assetType*/, int /*amount*/, GuideType /*guide*/) {
    return 0;
}

int Player::assetBuy(int payType, int payAmount, int getType, int getAmount) {
    const int paid = assetConsume(payType, payAmount);
    if (paid != 0) assetAdd(getType, getAmount);
    return paid;
}

void Player::assetAdd(int assetType, int amount, VerType ver) {
    // The server's reply brings the new balance in this case, so adding here as well would count
    // the amount twice.
    if (ver == VerType::kServer) return;
    switch (assetType) {
        case asset::kPower:
            m_Power += amount;
            // Power is not capped, but once full it needs no recovery: going from 4 to 5 sets the
            // waiting time to zero.
            if (m_Power >= asset::kFullPower) setRecoverTime(0);
            break;
        case asset::kCoin:
            m_Coin += amount;
            // Only the amount gained counts towards the coin tasks, not the balance.
            checkCurTask(amount, task::kCoins, task::kMoreCoins);
            break;
        case asset::kDiamond: m_Diamond += amount; break;
        case asset::kRankScore: m_RankScore += amount; break;
        default: break;
    }
}

void Player::setRecoverTime(int seconds) {
    m_recoverTime = seconds;
    setPowerTime();
}

void Player::setPowerTime() {
    // Starting from zero, 61 calls merely count up and the 62nd takes a new time stamp and starts
    // over. Each setRecoverTime() is one such call.
    if (m_PowerCount < kCallsBetweenPowerStamps) {
        ++m_PowerCount;
        return;
    }
    m_PowerTimestamp = static_cast<int>(engine::Clock::seconds());
    m_PowerCount = 0;
}

bool Player::deleteBuddy(int mark) {
    const auto found = std::ranges::find_if(m_BuddyList, [mark](const auto& card) { return card->mark == mark; });
    if (found == m_BuddyList.end()) return false;
    m_BuddyList.erase(found);
    return true;
}

void Player::markNewBuddy(int mark) {
    for (const auto& card : m_BuddyList) {
        if (card->mark == mark) card->isNew = false;
    }
}

// The list keeps ownership, so the pointer is good only while the role's record is held there.
// Null when the role is unknown.
RoleListItem* Player::findRole(int roleId) const {
    const auto found = std::ranges::find_if(m_RoleList, [roleId](const auto& item) { return item->roleId == roleId; });
    return found == m_RoleList.end() ? nullptr : found->get();
}

bool Player::addRole(int roleId, int level) {
    if (RoleListItem* known = findRole(roleId)) {
        // A role that was only shown becomes owned at level 1, whatever `level` says; the argument
        // counts only for a role new to the list. One already owned is refused.
        if (known->level != role::kNotOwned) return false;
        known->level = 1;
        return true;
    }
    const auto& added = m_RoleList.emplace_back(RoleListItem::create());
    added->roleId = roleId;
    added->level = level;
    return true;
}

bool Player::roleUp(int roleId) {
    RoleListItem* item = findRole(roleId);
    if (!item) return false;
    // Only the first role's upgrades count for these tasks, and an unknown role has already been
    // turned away.
    if (roleId == role::kFirst) checkCurTask(1, task::kStudyRoleLevel, task::kStudyHigherRoleLevel);
    ++item->level;
    return true;
}

int Player::getStageLevel(int index) const {
    // The index counts from zero. Outside the list, as before it is filled, a stage reads as
    // locked.
    return index >= 0 && index < std::ssize(m_StageList) ? m_StageList[index]->value : stage::kLocked;
}

void Player::setStageLevel(int index, int value) {
    // An index outside the list is ignored; the list does not grow.
    if (index >= 0 && index < std::ssize(m_StageList)) m_StageList[index]->value = value;
}
