/*
 * Prepares a battle whose course is written as JSON tables and then read back by the game's own
 * LevelBook. The constructor sets up the player, the controller and a default course in m_sets and
 * m_book; tests change these before openBattle() writes them out and creates the scene. After
 * that, the helpers move the hero by setting its jump state and its body directly.
 */
#include "tests/Classes/view/battle/BattleFixture.h"

#include "model/Player.h"
#include "tool/QelFormat.h"
#include "view/battle/world/LadderLayer.h"
#include "view/battle/world/LevelBook.h"

using namespace engine;

namespace {

constexpr int kPastTheTutorial = 1000;

/// The JSON text of each item, with commas between them.
template <typename Items, typename Write>
std::string joined(const Items& items, Write write) {
    // The comma depends on the text so far being empty, so each item must produce some text.
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : ",") + write(item);
    return text;
}

}  // namespace

BattleFixture::BattleFixture() {
    Player& player = *Player::getInstance();
    player.setGuidID(kPastTheTutorial);
    player.setRoleId(role::kFirst);
    player.setLevel(1);
    newController();

    m_sets = {{"floor", {kFloor}}, {"empty", {}}};
    std::string emptySets = "empty";
    // Adds 50 to the first one, so "102" lists 51 empty sets and "2001" lists the floor and then
    // those 51.
    for (int i = 0; i < 50; ++i) emptySets += "-empty";
    m_book = {{"101", "floor-empty"}, {"102", emptySets}, {"2001", "floor-" + emptySets}};
}

void BattleFixture::newController() {
    // The old controller goes first, and its settings with it, so the ones below must be made
    // again each time.
    BattleControl::destroyInstance();
    battle().setHeroID(role::kFirst);
    battle().setHeroSettingHP(kFullHP);
    battle().setBattleLevel(1);
    battle().setLadderLevel(1);
    battle().setControlSpeedPer(1);
    battle().setSpropSprite(-1);
}

void BattleFixture::setStage(const std::string& goals) {
    battle().setBattleMod(battlemode::kStage);
    // The goals are bare JSON members without braces; the default gives {"1": {"type": 1}}.
    writeResource("LEVEL_INFO.json", R"({"1": {)" + goals + "}}");
}

void BattleFixture::writeCourse() {
    const auto list = [](const auto& entry) { return '"' + entry.first + "\":\"" + entry.second + '"'; };
    const auto object = [](const Object& o) {
        return QelFormat(R"({"path":"%s","x":%d,"y":%d})", o.path.c_str(), o.x, o.y);
    };
    const auto set = [&](const auto& entry) { return '"' + entry.first + "\":[" + joined(entry.second, object) + "]"; };
    writeResource("LEVEL_BOOK.json", "{" + joined(m_book, list) + "}");
    writeResource("ladder.json", R"({"ladder":{)" + joined(m_sets, set) + "}}");
}

void BattleFixture::openBattle() {
    // The tables must be written before LevelBook reads them, and read before the scene is
    // created.
    if (!m_shippedCourses) writeCourse();
    LevelBook::getInstance()->readJson();
    LevelBook::getInstance()->readLadderJson();
    const auto next = BattleScene::create();
    if (!next) throw std::runtime_error("No battle scene: " + reportedMissing());
    enter(next);
    // Listeners of the old scene hold references into this map, so it is cleared only after
    // enter() has replaced that scene. References from countEvents() end here too.
    m_eventCounts.clear();
}

void BattleFixture::startRun() {
    openBattle();
    tap(kUpperHalf);
}

Node* BattleFixture::findObject(int tag) {
    const LadderLayer& ladders = *battleScene().getLadderLayer();
    for (const Node* set : {ladders.getLadderSet1(), ladders.getLadderSet2()}) {
        if (Node* object = set ? set->getChildByTag(tag) : nullptr) return object;
    }
    return nullptr;
}

void BattleFixture::dropHero(Vec2 from, float speed) {
    // The state changes first, so that position and velocity set on entering it cannot override
    // the ones given here.
    fsm::jump().changeState<JumpDownState>();
    hero().setPosition(from);
    heroBody().setVelocity({0, -speed});
}

void BattleFixture::parkHero(Vec2 at) {
    dropHero(at);
    heroBody().setGravityEnabled(false);
}

bool BattleFixture::isArtMissing() const {
    return testing::Value(reportedMissing(), testing::ContainsRegex("skeleton|animation|picture"));
}

const int& BattleFixture::countEvents(const std::string& event) {
    // A known event is set back to 0 without a second listener, which would count each post twice.
    // The listener may keep a reference because entries of a std::map do not move when others are
    // added.
    const auto [count, isNew] = m_eventCounts.insert_or_assign(event, 0);
    if (isNew) Events::add(event, [&count = count->second] { ++count; });
    return count->second;
}
