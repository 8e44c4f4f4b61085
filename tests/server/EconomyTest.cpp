// The pace of the economy: a middling player goes through the real rules and tables, day after day.
#include <iostream>

#include "GameEnd_Ack.pb.h"
#include "MyTask_Ack.pb.h"
#include "tests/server/ServerTest.h"

namespace server::test {
namespace {

constexpr const char* kName = "steady";
constexpr Time kMinute = 60;
constexpr Time kDailyPlay = 40 * kMinute;

// The autoplayer wins every stage at once with three stars, and makes about 330 coins and 14,000 points a minute in
// the endless climb. This player loses every other stage, gets two stars, and earns three quarters as fast.
constexpr Time kStageTry = 2 * kMinute;
constexpr int kStars = 2;
constexpr int kBossStages[] = {6, 15, 25};  // Any win there has three stars.
constexpr const char* kStageReport = "getcoin: 200 score: 20000 high: 150 attack: 1 spring: 1 sprint: 1";
constexpr Time kEndlessRun = 5 * kMinute;
constexpr const char* kEndlessReport =
    "stagenow: -1 getcoin: 1200 score: 52000 high: 500 attack: 3 spring: 2 sprint: 1 reward: 1 surpass: 1";

/// The player never races, kills a boss or buys a boost, so some tasks and chests stay out of reach. What cannot be
/// had yet is simply asked for and refused.
class Economy : public ServerTest {
protected:
    Account account() { return service().account(kName); }

    bool tryTo(const std::string& key, const std::string& fields) {
        return typeOfReply(service().answer(key, me.encode(key, fields), "")) < 1;
    }

    void collect() {
        for (int box : {1, 2}) tryTo("MailGet", "mailid: 0" + field("mailtype", box));
        while (tryTo("GetTask", field("taskid", me.ask<MyTask_Ack>().id()))) {
        }
        for (int chest = 1; chest <= 5; ++chest) tryTo("GetActive", field("activeid", chest));
    }

    void startRun(int chapter, Time length) {
        if (account().power == 0) {
            EXPECT_TRUE(tryTo("BuyPower", "price: 1")) << "out of power and diamonds on day " << day;
        }
        EXPECT_TRUE(tryTo("GameStart", "helpfriend: '' helpcost: 0" + field("chapter", chapter)));
        now += length;
    }

    void playNextStage() {
        const int stage = account().doneEver(Deed::kStagesCleared) + 1;
        if (tables.gates.contains(stage)) {
            EXPECT_TRUE(tryTo("StageUnlock", field("stage", stage))) << "two stars a stage open gate " << stage;
        }
        startRun(kStageRun, kStageTry);
        startRun(kStageRun, kStageTry);
        const int stars = std::ranges::count(kBossStages, stage) > 0 ? kMaxStars : kStars;
        me.ask<GameEnd_Ack>(runReport(kStageReport + field("stagenow", stage) + field("star", stars)));
    }

    void playEndless() {
        startRun(kChapters.first, kEndlessRun);
        me.ask<GameEnd_Ack>(runReport(kEndlessReport));
    }

    void fuseOnePair() {
        const std::vector<Card> cards = account().cards;
        for (const Card& a : cards) {
            for (const Card& b : cards) {
                const bool match = a.mark < b.mark && a.buddyId == b.buddyId && a.level == b.level;
                if (match && tryTo("ComposeCard", field("marka", a.mark) + field("markb", b.mark))) return;
            }
        }
    }

    /// A summon, a fusion and a level of health a day; the rest goes to new characters, and then to their levels.
    void spend() {
        tryTo("ExtractionCard", "method: 1");
        fuseOnePair();
        tryTo("AttributeUp", field("attributeid", attribute::kHp));
        for (const auto& [id, role] : tables.roles) tryTo("RoleBuy", field("roleid", id));
        for (const auto& [id, role] : tables.roles) {
            if (!account().roles.contains(id)) return;
            while (tryTo("RoleUp", field("roleid", id))) {
            }
            if (id == role::kZuzu && !account().roles.contains(role::kNimbo)) return;  // Saves up for Nimbo.
        }
    }

    void playOneDay() {
        now = kStart + day++ * kDay;
        const Time end = now + kDailyPlay;
        me.logIn(kName);
        for (int freeDraw : {2001, 2003}) tryTo("Lottery", field("method", freeDraw));
        tryTo("SendPower", "othusername: 'vqk'");
        collect();
        while (now < end) account().starsOf(kStages.last) > 0 ? playEndless() : playNextStage();
        spend();
        collect();
    }

    Client me{server->port()};
    int day = 0;
};

TEST_F(Economy, FortyMinutesADayReachTheLastStageAndEveryCharacterWithoutWaitingForPower) {
    struct Goal {
        const char* name;
        int lastDay;
        bool (*isReached)(const Account&);
    };
    std::vector<Goal> goals = {
        {"stage 30", 4, [](const Account& a) { return a.stages.back() > 0; }},
        {"Pomble at level 10", 3, [](const Account& a) { return a.roles.at(role::kPomble) >= 10; }},
        {"Zuzu", 8, [](const Account& a) { return a.roles.contains(role::kZuzu); }},
        {"Fenn", 8, [](const Account& a) { return a.roles.contains(role::kFenn); }},
        {"Nimbo", 12, [](const Account& a) { return a.roles.contains(role::kNimbo); }},
    };
    while (!goals.empty()) {
        playOneDay();
        const Account state = account();
        std::erase_if(goals, [&](const Goal& goal) {
            if (goal.isReached(state)) std::cout << "day " << day << ": " << goal.name << "\n";
            return goal.isReached(state);
        });
        for (const Goal& goal : goals) ASSERT_LT(day, goal.lastDay) << goal.name << " is not reached";
    }
}

}  // namespace
}  // namespace server::test
