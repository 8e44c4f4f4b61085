/*
 * Turns the next name in the level book into a built ladder set. getLadderSet drives the path: the
 * book gives a name, the battle control is told of it, a tutorial flag in it is settled against
 * the player's step, and readCCBI has the set built. readCCBI is also where a stage run is won, so
 * a name can end the battle as well as yield a node.
 */
#include "view/battle/world/LevelHelper.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "model/Player.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/world/LevelBook.h"

using namespace engine;

namespace {

constexpr size_t kShortestName = 2;

/// A name such as "A012Y5" is the set "A012" with the hints of tutorial step 105, which show until the player is past
/// that step.
std::string applyTutorialFlag(const std::string& name) {
    constexpr size_t kFlagIndex = 4;
    constexpr int kFirstHintStep = 100;
    if (name.size() <= kFlagIndex || name[kFlagIndex] != 'Y') return name;

    // hint starts at 0 because from_chars leaves it untouched when no digits follow or the number
    // overflows an unsigned short; the step is then 100.
    unsigned short hint = 0;
    std::from_chars(name.data() + kFlagIndex + 1, name.data() + name.size(), hint);
    const int step = kFirstHintStep + hint;
    auto* player = Player::getInstance();
    // For "A012Y5", a player at step 106 gets "A012"; one at 105 or below gets the whole name and
    // is set to 105. The step is therefore never lowered here.
    if (player->getGuidID() > step) return name.substr(0, kFlagIndex);
    player->setGuidID(step);
    return name;
}

}  // namespace

void LevelHelper::initLevelBook() {
    LevelBook::getInstance()->resetData();
    LevelBook::getInstance()->setInifityLaddy();
}

RefPtr<Node> LevelHelper::getLadderSet(int /*levelType*/) {
    // Read before the book is asked, so the climb test below goes by the mode in force before
    // getLadder runs, even if that call changes it.
    const int modeBefore = battle().getGameMod();
    engine::log("BattleControl::getInstance()->getGameMod()[%d]", modeBefore);
    const std::string name = LevelBook::getInstance()->getLadder();
    engine::log("getLadderSet---------%d[%s]", battle().getGameMod(), name.c_str());
    battle().setDeadPedalIndex(name);
    if (name.size() < kShortestName) return nullptr;

    const std::string shown = applyTutorialFlag(name);
    if (modeBefore == gamemode::kClimb) Events::post(battleevent::kHpPedal);
    return readCCBI(shown);
}

RefPtr<Node> LevelHelper::readCCBI(const std::string& name) {
    engine::log("BattleControl::getInstance()->getGameMod()[%d][%s]", battle().getGameMod(), name.c_str());
    if (battle().getBattleMod() == battlemode::kStage && name == LevelBook::kEnd) {
        // The win is set first, so it already stands when gameOver runs. The set for the name is
        // still requested afterwards.
        battle().setLevelWin(true);
        battle().gameOver();
    }
    return LevelBook::getInstance()->getCCBILadder(name);
}

std::string LevelHelper::getGuideLedder() const {
    return LevelBook::getInstance()->getGuideLedder();
}

void LevelHelper::loadLadderSet(const std::string& name) {
    engine::log("loadLadderSet[%s]", name.c_str());
    if (auto set = readCCBI(name)) {
        m_preloaded.front().push_back(std::move(set));
    } else {
        engine::log("[LevelHelper] there is no %s", name.c_str());
    }
}

void LevelHelper::immediateReload() {
    // Each call uses up at most five names, from the back: twelve names take three calls, of 5, 5
    // and 2. A name that yields no set is dropped too.
    constexpr int kBatch = 5;
    for (int i = 0; i < kBatch && !m_preloadedNames.empty(); ++i) {
        if (auto set = readCCBI(m_preloadedNames.back())) m_preloaded[m_reloadIntoSecondList].push_back(std::move(set));
        m_preloadedNames.pop_back();
    }
}

void LevelHelper::loadCCBI() {
    enum : int { kMissileLevel = 10001, kWallLevel = 20002, kRewardLevel = 30001, kMonsterRewardLevel = 40001 };
    if (battle().getBattleMod() != battlemode::kEndless && battle().getBattleMod() != battlemode::kPvp) return;
    chooseLevel(battle().getBattleLevel(), gamemode::kClimb);
    chooseLevel(kRewardLevel, gamemode::kReward);
    chooseLevel(kMonsterRewardLevel, gamemode::kMonsterReward);
    chooseLevel(kMissileLevel, gamemode::kMissile);
    chooseLevel(kWallLevel, gamemode::kWall);
}

void LevelHelper::chooseRewardLevel(int /*level*/) {
    engine::log("void LevelHelper::chooseRewardLevel(int level)");
}

void LevelHelper::chooseInfiniteLevel() {
    constexpr int kInfiniteLevel = 88888;
    m_levelId = kInfiniteLevel;
}

void LevelHelper::freeResource() {
    for (size_t i = 0; i + 1 < m_preloaded.size(); ++i) m_preloaded[i].clear();
}

void LevelHelper::reset() {
    m_levelId = 0;
    m_reloadIntoSecondList = false;
}
