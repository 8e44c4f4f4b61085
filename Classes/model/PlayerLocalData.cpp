// The sections of the save file that hold a whole player, for play without a server.

#include <algorithm>

#include "engine/core/Log.h"
#include "model/Player.h"
#include "model/SaveFile.h"
#include "tool/QelFormat.h"
#include "util/BuddyInfo.h"
#include "util/Function.h"
#include "util/ToolEnvironment.h"

namespace {

constexpr const char* kDefaultScript = "Basic.txt";
constexpr const char* kBuddyCountSection = "buddyNum";
constexpr std::string_view kBuddyPrefix = "buddy_";
constexpr const char* kNoNickname = "null";

// Pairs a key of the player section with the setter that takes its number, so that one loop can
// load them. Only setters of the form void(int) fit; flags and texts are read one by one in
// loadLocalValues().
struct NumberKey {
    const char* key;
    void (Player::*store)(int);
};

// The keys must stay exactly as the save file spells them, even where the case differs from the
// setter, as in m_playMode and setPlaymode. A misspelled key raises no error: it is read as
// missing and stores 0.
constexpr NumberKey kNumberKeys[] = {
    {"m_level", &Player::setLevel},
    {"m_power", &Player::setPower},
    {"m_recoverTime", &Player::setRecoverTime},
    {"m_coin", &Player::setCoin},
    {"m_diamond", &Player::setDiamond},
    {"m_rankScore", &Player::setRankScore},
    {"m_tswScore", &Player::setTswScore},
    {"m_historyScore", &Player::setHistoryScore},
    {"m_roleid", &Player::setRoleId},
    {"m_bag", &Player::setBag},
    {"m_lotGoldFree", &Player::setLotGoldFree},
    {"m_lotDiamondFree", &Player::setLotDiamondFree},
    {"m_attributeHP", &Player::setAttributeHP},
    {"m_attributeAttack", &Player::setAttributeAttack},
    {"m_attributeScore", &Player::setAttributeScore},
    {"m_randomItemId", &Player::setRandomItemId},
    {"m_item2Num", &Player::setItem2Num},
    {"m_item3Num", &Player::setItem3Num},
    {"m_item4Num", &Player::setItem4Num},
    {"m_item5Num", &Player::setItem5Num},
    {"m_item6Num", &Player::setItem6Num},
    {"m_chapter", &Player::setChapter},
    {"m_scoreCommon", &Player::setScoreCommon},
    {"m_scoreHard", &Player::setScoreHard},
    {"m_scoreDream", &Player::setScoreDream},
    {"m_scoreAbyss", &Player::setScoreAbyss},
    {"m_playMode", &Player::setPlaymode},
    {"m_sensitivity", &Player::setSensitivity},
    {"m_buddyRedmark", &Player::setBuddyRedMark},
    {"m_buddyYellowmark", &Player::setBuddyYellowMark},
    {"m_buddyBluemark", &Player::setBuddyBlueMark},
    {"m_guideID", &Player::setGuidID},
    {"m_loginTimestamp", &Player::setLoginTimestamp},
    {"m_stageStarNum", &Player::setStageStarNum},
    {"m_playerId", &Player::setPlayerId},
    {"m_tswHeight", &Player::setTswHeight},
    {"m_historyHeight", &Player::setHistoryHeight},
    {"m_curTaskId", &Player::setCurTaskId},
    {"m_taskDemand", &Player::setTaskDemand},
    {"m_taskCurrent", &Player::setTaskCurrent},
    {"m_taskCompleteNum", &Player::setTaskCompleteNum},
    {"m_powerTimestamp", &Player::setPowerTimestamp},
    {"m_noticeId", &Player::setNoticeId},
    {"m_firstDiamondSummon", &Player::setFirstDiamondSummon},
    {"m_version", &Player::setVersion},
    {"m_cdk", &Player::setCDK},
    {"m_wall", &Player::setWall},
};

std::string buddySectionName(int mark) {
    return std::string(kBuddyPrefix) + std::to_string(mark);
}

// Turns the store's marker for a missing key into 0, so that the marker itself never reaches the
// model as a balance or a level.
int numberOrZero(const Levels& section, const char* key) {
    const int value = section.getIntValue(key);
    return value == Levels::kMissing ? 0 : value;
}

/// Adds the default player to a store that so far holds only the login; what the store has stays.
bool addDefaults(LevelManage& store) {
    LevelManage defaults;
    // Defaults without a player section are refused before the store is touched, so a failure
    // leaves it as it was. Success also means that the store has that section afterwards, which
    // initDataALL() relies on.
    if (!loadScriptOrReport(defaults, kDefaultScript) || !defaults.getLevels(SaveFile::kPlayerSection)) return false;
    for (const auto& [name, section] : defaults.items()) {
        // The section is added before it is looked up, so that there is a target to copy into even
        // for a name that the store did not have.
        store.add(name);
        section->copy_Level(store.getLevels(name));
    }
    return true;
}

// Reads the keys that writeBuddy() writes; a field added to one must be added to the other. A key
// that is absent gives 0 or false.
engine::RefPtr<BuddyListItem> readBuddy(const Levels& section) {
    auto card = BuddyListItem::create();
    card->mark = numberOrZero(section, "mark");
    card->buddyid = numberOrZero(section, "buddyid");
    card->level = numberOrZero(section, "level");
    card->color = numberOrZero(section, "color");
    card->createTime = numberOrZero(section, "createTime");
    card->isNew = numberOrZero(section, "isNew") != 0;
    card->isEquip = numberOrZero(section, "isEquip") != 0;
    return card;
}

void writeBuddy(const BuddyListItem& card, Levels& section) {
    section.insert("mark", card.mark);
    section.insert("buddyid", card.buddyid);
    section.insert("level", card.level);
    section.insert("color", card.color);
    section.insert("createTime", card.createTime);
    section.insert("isNew", card.isNew ? 1 : 0);
    section.insert("isEquip", card.isEquip ? 1 : 0);
}

}  // namespace

// The presence of m_level tells a whole player from a store that holds only the login. Without it
// the defaults are merged in and saved before anything is loaded, so the next start finds them in
// the file.
void Player::initDataALL() {
    LevelManage& store = m_saveFile->store();
    const Levels* section = store.getLevels(SaveFile::kPlayerSection);
    if (!section || section->getIntValue("m_level") == Levels::kMissing) {
        // Returning here leaves the model untouched, because no loader has run yet.
        if (!addDefaults(store)) return engine::showMessageBox("format");
        SaveData();
    }
    // The section is looked up again, since the pointer above is null when addDefaults() had to
    // create it.
    loadLocalValues(*store.getLevels(SaveFile::kPlayerSection));
    loadLocalRoles();
    loadLocalBuddies();
}

// Copies the plain values first and then builds the stage list from its text. What the section
// lacks becomes 0 or false, so values from an earlier player do not survive in these fields.
void Player::loadLocalValues(const Levels& section) {
    for (const NumberKey& entry : kNumberKeys) (this->*entry.store)(numberOrZero(section, entry.key));
    m_BgVolum = numberOrZero(section, "m_bgVolum") != 0;
    m_EffVolum = numberOrZero(section, "m_effVolum") != 0;
    m_IsFirstRevive = section.getStrValue("m_reserve1");
    m_Nickname = section.getStrValue("m_nickname");
    // The file writes the word null for a player without a nickname; screens must get an empty
    // text instead.
    if (m_Nickname == kNoNickname) m_Nickname.clear();

    // The file's own form cannot hold a comma, so there the stage values are separated by colons.
    m_Stage = section.getStrValue("stage");
    // This must come before the split, which looks for commas: "3:2:0" becomes "3,2,0" and gives
    // three stages with the values 3, 2 and 0.
    std::ranges::replace(m_Stage, ':', ',');
    m_StageList.clear();
    for (const int value : Function::splitIntoInt(m_Stage, ",")) {
        m_StageList.emplace_back(StageListItem::create())->value = value;
    }
}

// Reads role_1, role_2 and so on, and stops at the first number that has no section: with role_1,
// role_2 and role_4 only two are loaded. The list is emptied first because addRole() refuses a
// role that is already owned.
void Player::loadLocalRoles() {
    m_RoleList.clear();
    for (int number = 1; const Levels* section = m_saveFile->store().getLevels(QelFormat("role_%d", number));
         ++number) {
        addRole(numberOrZero(*section, "id"), numberOrZero(*section, "level"));
    }
}

void Player::loadLocalBuddies() {
    const LevelManage& store = m_saveFile->store();
    m_BuddyList.clear();
    for (const auto& [name, section] : store.items()) {
        // The underscore in the prefix keeps the section buddyNum, which holds the count, from
        // being read as a card.
        if (name.starts_with(kBuddyPrefix)) m_BuddyList.push_back(readBuddy(*section));
    }
    // Sorting by mark has to come before the cut below, so that the cards with the lowest marks
    // are the ones kept.
    std::ranges::sort(m_BuddyList, {}, [](const auto& card) { return card->mark; });

    const Levels* count = store.getLevels(kBuddyCountSection);
    const int wanted = count ? numberOrZero(*count, "num") : 0;
    // The stored count can only shorten the list. With 3 cards, a count of 5 keeps 3, a count of 2
    // keeps the first 2, and a negative or missing count keeps none. The clamp also stops resize()
    // from filling up with null cards.
    m_BuddyList.resize(std::clamp(wanted, 0, static_cast<int>(m_BuddyList.size())));
}

// Creates a card on the device, writes it to the save file and adds it to the list. For the
// server's version it returns before touching the store, as the change is made there.
int Player::addBuddy(int buddyId, int level, VerType ver) {
    if (ver == VerType::kServer) return -1;
    LevelManage& store = m_saveFile->store();

    auto card = BuddyListItem::create();
    card->buddyid = buddyId;
    card->level = level;
    card->color = BuddyInfo::getInstance()->getColor(buddyId);
    card->isNew = true;
    // The search for a free mark begins at 1 and takes the first gap: with buddy_1 and buddy_3 in
    // the store, the new card gets 2. It then stands last in the list until the next load sorts
    // it.
    card->mark = 1;
    while (store.getLevels(buddySectionName(card->mark))) ++card->mark;

    writeBuddy(*card, *store.add(buddySectionName(card->mark)));
    // Loading keeps no more cards than this count allows, so it has to grow along with the
    // sections.
    if (Levels* count = store.getLevels(kBuddyCountSection)) count->addIntValue("num", 1);
    SaveData();
    m_BuddyList.push_back(card);
    return card->mark;
}
