/*
 * Builds the goal plate from a table that maps goal types to looks: an icon, an arrangement of
 * numbers, the key of the amount and, for some, a function that reads the running count.
 * createForStage() chooses a look by the stage's entry, while createMatchTimer() adapts the one
 * for time. Both leave the parts and the per-frame reading to build(). For an unknown goal type
 * build() is not called, so m_counter stays null.
 */
#include "view/battle/hud/GoalPanel.h"

#include <optional>

#include "engine/core/Log.h"
#include "tool/PvpProtocol.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/hud/HudParts.h"

using namespace engine;

namespace {

constexpr float kPartScale = 0.7f;
constexpr int kCounterTag = -11;
constexpr int kBossesPerStage = 1;

/// What the counter shows now, or nothing to leave it as it is.
using Count = std::optional<int>;

// While the run waits, no value is given and the label keeps the amount that build() wrote. The
// limit and its counter are in frames. Adding 1 makes up for the part of a second that the
// division drops, so that less than a second left shows as 1.
Count stageSecondsLeft() {
    if (battle().getGameMod() == gamemode::kWaiting) return std::nullopt;
    return (battle().getLimitTime() - battle().getLimitTimeCounter()) / kFramesPerSecond + 1;
}

DigitLabel* putNumber(Node* panel, int number, float x, const char* name) {
    DigitLabel* label =
        hud::putDigits(panel, hud::kGoalDigits, {.at = {x, 3}, .scale = kPartScale, .z = 1, .name = name});
    hud::showNumber(label, number);
    return label;
}

}  // namespace

struct GoalPanel::Look {
    enum Form { kAmount, kSeconds, kCountOfAmount };

    Form form;
    const char* icon;
    const char* amountKey;  // in the stage's entry
    // Null where the number needs no reading in each frame.
    Count (*count)() = nullptr;
};

// The table is static, so the pointer stays valid after the call. An unknown type gives null.
const GoalPanel::Look* GoalPanel::lookOf(int goalType) {
    static const Look kScore{Look::kAmount, "UI_condition_score.png", "limitScore3"};
    static const std::map<int, Look> kLooks{
        {stagegoal::kScore, kScore},
        {stagegoal::kScoreToo, kScore},
        {stagegoal::kRewardStars,
         {Look::kCountOfAmount, "UI_condition_get.png", "limitReward",
          [] { return Count(battle().getLimitRewardStar()); }}},
        {stagegoal::kPerfects,
         {Look::kCountOfAmount, "UI_condition_perfect.png", "limitPerfect3",
          [] { return Count(battle().getLimitPerfect()); }}},
        {stagegoal::kTime, {Look::kSeconds, "UI_condition_time.png", "limitTime1", stageSecondsLeft}},
        {stagegoal::kMonsters,
         {Look::kCountOfAmount, "UI_condition_kill.png", "limitMonster",
          [] { return Count(battle().getLimitMonsters()); }}},
        {stagegoal::kFinish, {Look::kCountOfAmount, "UI_condition_boss.png", nullptr}},
    };
    const auto found = kLooks.find(goalType);
    return found == kLooks.end() ? nullptr : &found->second;
}

RefPtr<GoalPanel> GoalPanel::createForStage(int stage) {
    log("%d", stage);
    const JsonDocument table = BattleControl::loadStageGoals();
    const JsonView goals = table.root()[stage];

    auto panel = make<GoalPanel>();
    if (const Look* look = lookOf(goals["type"].asInt())) {
        // A look without a key has no amount in the stage's entry; its target is the single boss.
        panel->build(*look, look->amountKey ? goals[look->amountKey].asInt() : kBossesPerStage);
    }
    return panel;
}

RefPtr<GoalPanel> GoalPanel::createMatchTimer() {
    // A copy, since changing the table's own look would turn every later stage timer into a match
    // timer.
    Look look = *lookOf(stagegoal::kTime);
    look.count = [] { return Count(pvp::kRaceSeconds - battle().getPvpTime()); };
    auto panel = make<GoalPanel>();
    panel->build(look, pvp::kRaceSeconds);
    return panel;
}

GoalPanel::GoalPanel() : Sprite(Picture::frame("conditionBg.png")) {}

void GoalPanel::build(const Look& look, int amount) {
    hud::putPicture(this, look.icon, {.at = {10, look.form == Look::kAmount ? -10.f : -8.f}, .scale = kPartScale});
    const auto putSign = [this](const char* picture, float x) {
        hud::putPicture(this, picture, {.at = {x, 15}, .anchor = anchor::kCentre, .scale = kPartScale});
    };
    switch (look.form) {
        case Look::kAmount: m_counter = putNumber(this, amount, 110, "goalCount"); break;
        case Look::kSeconds:
            m_counter = putNumber(this, amount, 130, "goalCount");
            putSign("UI_condition_time2.png", 200);
            break;
        case Look::kCountOfAmount:
            // Three parts from left to right: the count, starting at 0, the sign and the fixed
            // target.
            m_counter = putNumber(this, 0, 140, "goalCount");
            putSign("UI_condition_Num2.png", 185);
            putNumber(this, amount, 190, "goalTarget");
            break;
    }
    m_counter->setTag(kCounterTag);
    if (!look.count) return;
    // The function pointer is captured by value because the look may be a local of
    // createMatchTimer(), gone before the first tick.
    schedule("count", 0, [this, count = look.count](float) {
        if (const Count now = count()) hud::showNumber(m_counter, *now);
    });
}

void GoalPanel::showReached() {
    // The boss goal has no count function, so its 0 is raised to 1 here.
    if (battle().getBattleType() == stagegoal::kFinish) hud::showNumber(m_counter, kBossesPerStage);
    // The event may come again; the mark is added once.
    if (m_checkMark) return;
    m_checkMark = hud::putPicture(this, "UI_login_check.png",
                                  {.at = {getContentSize().width - 15, -5}, .z = 100, .name = "goalCheck"});
}
