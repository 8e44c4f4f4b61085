// The level book's lists and codes. LevelBookLayouts.cpp builds the sets that they name.
#include "view/battle/world/LevelBook.h"

#include <algorithm>

#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "model/GuideIds.h"
#include "model/Player.h"
#include "tool/Strings.h"
#include "util/Function.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/world/SpineLadder.h"

namespace {

// Hands out the name of the next ladder set, one call of getLadder at a time. The game mode picks
// a list or a random run, and a cursor for each list marks its next code; codes that only give a
// command are acted on and passed over. A main-list code can start a random run: setRandLaddyer
// loads a further list into m_randomList, and m_RandMod names the mode that owns it until the last
// set is drawn. readJson has to come first, since the lists are cut from m_book; setInifityLaddy
// then chooses the main list for the run.
constexpr char kBookFile[] = "LEVEL_BOOK.json";
constexpr char kStartList[] = "101";
constexpr char kEndlessList[] = "102";
constexpr char kPinballList[] = "106";
constexpr char kTutorialList[] = "60001";
constexpr int kStageListBase = 2000;
constexpr int kFirstPvpList = 109001;
constexpr int kPvpListCount = 9;

constexpr int kNoRandomRun = 0;
constexpr int kRandomRunEnded = -1;
constexpr int kRandomVariants = 8;
constexpr size_t kMarkerLength = 8;
constexpr size_t kTutorialSetNameLength = 4;

JsonDocument readBook() {
    return JsonConfigUtil::loadConfig(kBookFile);
}

/// Up to `count` characters from index `first`; a short code gives what it has.
std::string cut(const std::string& code, size_t first, size_t count) {
    // The guard is needed because substr throws when the start lies beyond the end of the string.
    return first < code.size() ? code.substr(first, count) : std::string();
}

/// The two characters that say which random lists go with a set.
std::string groupOf(const std::string& code) {
    return cut(code, 1, 2);
}

/// The group of a random-run code: "05" in "r0105" and in "r00105".
std::string randomGroupOf(const std::string& code) {
    return cut(code, code.size() > 5 ? 4 : 3, 2);
}

bool holds(const std::vector<std::string>& list, int index) {
    // Negative indexes do occur: specialModeCode asks for the code before the cursor, which is -1
    // at the start of the list.
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

/// The code at `index`, which moves on. Past the end there is none, and the list starts again.
std::string nextOf(const std::vector<std::string>& list, int& index) {
    if (holds(list, index)) return list[index++];
    index = 0;
    return {};
}

std::string mainListKey() {
    if (battle().getBattleMod() == battlemode::kEndless) return kEndlessList;
    if (battle().getBattleMod() != battlemode::kPvp) return std::to_string(kStageListBase + battle().getBattleLevel());
    const int level = battle().getEnemyLevel();
    const bool namesAList = level >= kFirstPvpList && level < kFirstPvpList + kPvpListCount;
    // Enemy level 109004 reads the list of that number; a level outside 109001 to 109009 gets one
    // of the nine lists by draw, which can differ from call to call.
    return std::to_string(namesAList ? level : kFirstPvpList + Function::draw(kPvpListCount));
}

std::string randomListKey(int mode, const std::string& code) {
    if (mode == gamemode::kBoss) return std::to_string(mode) + code;
    // The characters after "WW" are the whole key, without a mode in front or a drawn variant
    // behind.
    if (code.starts_with("WW")) return cut(code, 2, 7);
    return std::to_string(mode) + code + std::to_string(engine::Random::next() % kRandomVariants + 1);
}

/// Stages and races follow their main list in every game mode but the two that a black hole leads to.
int bookMode() {
    const int mode = battle().getGameMod();
    const bool fixedCourse =
        battle().getBattleMod() == battlemode::kStage || battle().getBattleMod() == battlemode::kPvp;
    // A stage in its boss fight thus still reads the main list as a climb, and neither a stage nor
    // a race takes sets from the start or pinball list here.
    return fixedCourse && mode != gamemode::kWall && mode != gamemode::kMissile ? gamemode::kClimb : mode;
}

bool followsTutorialList() {
    if (battle().getIsGuideRunning()) return true;
    if (!battle().getGuideMod() || battle().getBattleMod() != battlemode::kEndless) return false;
    const int step = player().getGuidID();
    return step == guide::kTutorialBattle || step == guide::kStage6Continue;
}

void switchScenery(const std::string& which) {
    // "QQ" leads back to the climb and leaves the scenery alone. "Q2" and "Q3" choose those
    // sceneries, and any other character chooses the first.
    if (which == "Q") return battle().changeGameMode(gamemode::kClimb);
    battle().setSceneBgMode(which == "2" ? 2 : which == "3" ? 3 : 1);
    engine::Events::post(battleevent::kBgRefresh);
}

/// Coming straight from the chapter before, the hero passes that chapter's checkpoint.
void enterChapter(int chapter) {
    // Must be asked before the boss level is overwritten. Entering chapter 3 with boss level 2
    // passes checkpoint 2; a run that begins in chapter 3 with another boss level passes none.
    if (chapter > 1 && battle().getBossLevel() == chapter - 1) battle().setLevelScoreWithTag(chapter - 1);
    battle().setBossLevel(chapter);
}

}  // namespace

void LevelBook::destroyInstance() {
    SpineLadder::destroyInstance();
    Singleton::destroyInstance();
}

void LevelBook::readJson() {
    resetData();
    clearLadder();
    m_book = readBook();
    m_startList = codesOf(kStartList);
    m_mainList = codesOf(kEndlessList);
    m_pinballList = codesOf(kPinballList);
    m_tutorialList = codesOf(kTutorialList);
}

void LevelBook::clearLadder() {
    // The cursors and m_RandMod keep their values; resetData deals with those.
    for (Codes* list : {&m_randomList, &m_startList, &m_mainList, &m_pinballList, &m_tutorialList}) list->clear();
}

void LevelBook::resetData() {
    m_RandMod = kNoRandomRun;
    m_ModBullet = m_ModMonsterReward = m_ModNinja = m_ModPinball = m_ModReward = m_ModStart = m_ModGuide = 0;

    const int chapter = battle().getLadderLevel();
    if (chapter <= chapter::kFirst || chapter > chapter::kLast) {
        m_ModInifity = 0;
        return;
    }
    // Chapter 3 gives 'C', and the cursor moves to the first code with that letter. If no code has
    // it, the cursor stays where it was.
    const char letter = static_cast<char>('A' + chapter - 1);
    const auto first = std::ranges::find_if(m_mainList, [&](const auto& code) { return code.starts_with(letter); });
    if (first != m_mainList.end()) m_ModInifity = static_cast<int>(first - m_mainList.begin());
}

void LevelBook::setInifityLaddy() {
    m_mainList = codesOf(mainListKey());
    if (battle().getBattleMod() == battlemode::kEndless) {
        // The main list has to be loaded by now, because resetData searches it for the chapter's
        // first code.
        resetData();
    } else {
        m_ModInifity = 0;
    }
}

std::string LevelBook::getLadder() {
    // Each command code is used up, so this ends with the list at the latest.
    for (;;) {
        engine::log("[%d]", battle().getGameMod());
        // Asked again on every pass, since the command just carried out may have changed the game
        // mode.
        const int mode = bookMode();
        switch (mode) {
            case gamemode::kWaiting: return nextOf(m_startList, m_ModStart);
            case gamemode::kPinball: return nextOf(m_pinballList, m_ModPinball);
            case gamemode::kWall:
            case gamemode::kMissile:
            case gamemode::kReward:
            case gamemode::kMonsterReward: return nextOfSpecialMode(mode);
            case gamemode::kClimb:
            case gamemode::kBoss:
                // No value means that a command was carried out and the search goes on. An empty
                // name is an answer and ends the loop.
                if (auto name = nextOfMainList(mode)) return *name;
                break;
            default: return {};
        }
    }
}

std::optional<std::string> LevelBook::nextOfMainList(int mode) {
    if (followsTutorialList()) return nextOfTutorial();

    // Asks for the real game mode, because a stage's boss fight arrives here with the climb as
    // `mode`. Passes that meet only a command code count too.
    if (battle().getGameMod() == gamemode::kBoss) battle().setBossPedalIndex(battle().getBossPedalIndex() + 1);
    // An active random run goes first, and the main cursor waits meanwhile. With the cursor past
    // the end, the run is left aside and nextOf answers "" and rewinds the list.
    if (m_RandMod == mode && holds(m_mainList, m_ModInifity)) return getRandLaddyer(mode);
    return interpret(nextOf(m_mainList, m_ModInifity), mode);
}

std::string LevelBook::nextOfTutorial() {
    const std::string code = nextOf(m_tutorialList, m_ModGuide);
    // Only the first four characters name the set; getGuideLedder gives the code uncut.
    if (code != kEnd) return cut(code, 0, kTutorialSetNameLength);
    m_ModGuide = 0;
    return {};
}

std::optional<std::string> LevelBook::interpret(const std::string& code, int mode) {
    // Tested before the letter, so a code of eight characters is a marker whatever it starts with.
    // Its last six characters become the pedal index.
    if (code.size() == kMarkerLength) {
        battle().setPedalIndex(code.substr(2));
        return std::nullopt;
    }
    const char letter = code.empty() ? '\0' : code.front();
    switch (letter) {
        case 'r': setRandLaddyer(mode, randomGroupOf(code)); return getRandLaddyer(mode);
        case 'S': return enterBossFight(code);
        case 'Q': switchScenery(cut(code, 1, 1)); return std::nullopt;
        case 'M':
        case 'N':
            // These sets prolong a boss fight. The real game mode counts, since a stage's `mode` is always the climb.
            if (battle().getGameMod() == gamemode::kClimb) return std::nullopt;
            return code;
        case 'A':
        case 'B':
        case 'C':
        case 'D': enterChapter(letter - 'A' + 1); return code;
        default: return code;
    }
}

std::string LevelBook::enterBossFight(const std::string& code) {
    if (battle().getGameMod() != gamemode::kBoss) battle().changeGameMode(gamemode::kBoss);
    // A stage uses the code itself as the set's name and starts no random run.
    if (battle().getBattleMod() == battlemode::kStage) return code;
    setRandLaddyer(gamemode::kBoss, cut(code, 1, 3));
    // Also undoes the count that nextOfMainList has just added if the boss mode was already on.
    battle().setBossPedalIndex(0);
    return getRandLaddyer(gamemode::kBoss);
}

std::string LevelBook::nextOfSpecialMode(int mode) {
    // A finished run answers with one empty name; the call after that starts a new run.
    if (m_RandMod == kRandomRunEnded) {
        m_RandMod = kNoRandomRun;
        return {};
    }
    if (m_RandMod != mode) {
        const auto code = specialModeCode(mode);
        if (!code) return {};
        setRandLaddyer(mode, *code);
    }
    return getRandLaddyer(mode);
}

std::optional<std::string> LevelBook::specialModeCode(int mode) const {
    if (mode == gamemode::kReward) return "00";
    if (mode == gamemode::kMonsterReward) return groupOf(mainCodeAt(m_ModInifity));
    switch (battle().getBattleMod()) {
        case battlemode::kStage: return mainCodeAt(m_ModInifity);
        // Takes the code before the cursor, the one handed out last, whereas a stage uses the code
        // at the cursor. Neither moves the cursor.
        case battlemode::kEndless: return groupOf(mainCodeAt(m_ModInifity - 1));
        default: return std::nullopt;
    }
}

void LevelBook::setRandLaddyer(int mode, const std::string& code) {
    engine::log("LevelBook Set Rand [%d][%s]", mode, code.c_str());
    if (!m_book.root().exists()) return;

    // A code such as "r01an" yields the group "an", which shares the lists of "01".
    const std::string key = randomListKey(mode, code == "an" ? "01" : code);
    // The boss's scripts and the missile pattern are filed under the list's key.
    if (mode == gamemode::kBoss || mode == gamemode::kMissile) battle().setPedalIndex(key);
    m_randomList = codesOf(key);
    // Reversed so that getRandLaddyer can take names off the back and still follow the book's
    // order.
    std::reverse(m_randomList.begin(), m_randomList.end());
    m_RandMod = mode;
}

std::string LevelBook::getRandLaddyer(int mode) {
    if (m_RandMod != mode || m_RandMod == kNoRandomRun) {
        m_RandMod = kNoRandomRun;
        m_randomList.clear();
    }
    if (m_randomList.empty()) return {};
    if (m_randomList.size() == 1) {
        // Set while the last name is being handed out. In the climb the main list simply resumes;
        // in a special mode the ended mark makes nextOfSpecialMode answer "" once.
        m_RandMod = battle().getGameMod() == gamemode::kClimb ? kNoRandomRun : kRandomRunEnded;
    }
    std::string name = std::move(m_randomList.back());
    m_randomList.pop_back();
    return name;
}

void LevelBook::setBulleLadder() {
    if (battle().getBattleMod() == battlemode::kStage || battle().getGameMod() != gamemode::kMissile) return;
    if (m_RandMod == kRandomRunEnded) {
        m_RandMod = kNoRandomRun;
    } else if (m_RandMod != gamemode::kMissile) {
        // Once this has set m_RandMod, nextOfSpecialMode finds the run active and draws from it
        // without choosing a code of its own.
        setRandLaddyer(gamemode::kMissile, groupOf(mainCodeAt(m_ModInifity)));
    }
}

std::string LevelBook::getLadderName() const {
    return holds(m_mainList, m_ModInifity) ? m_mainList[m_ModInifity] : "none";
}

std::string LevelBook::getGuideLedder() const {
    return holds(m_tutorialList, m_ModGuide) ? m_tutorialList[m_ModGuide] : std::string();
}

std::string LevelBook::getLevelConfig(int id) const {
    const JsonDocument book = readBook();
    return book.root().exists() ? book.root()[id].asText() + "-" : std::string();
}

void LevelBook::setBoss() {
    constexpr int kFirstBossIndex = 16;
    // The index counts from zero, so the seventeenth code comes next.
    m_ModInifity = kFirstBossIndex;
}

LevelBook::Codes LevelBook::codesOf(const std::string& key) const {
    if (!m_book.root().exists()) return {};
    const JsonView list = m_book.root()[key];
    if (!list.exists()) engine::log("[LevelBook] there is no list %s", key.c_str());
    return tool::split(list.asText(), "-");
}

std::string LevelBook::mainCodeAt(int index) const {
    return holds(m_mainList, index) ? m_mainList[index] : std::string();
}
