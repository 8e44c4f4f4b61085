// One account through the features that need no other player, with a ledger kept beside the server's.
#include "ActivityNotice_Ack.pb.h"
#include "AttributeUp_Ack.pb.h"
#include "BuyCoin_Ack.pb.h"
#include "BuyItem_Ack.pb.h"
#include "BuyPower_Ack.pb.h"
#include "ComposeCard_Ack.pb.h"
#include "CreateRole_Ack.pb.h"
#include "EquipCard_Ack.pb.h"
#include "ExtractionCard_Ack.pb.h"
#include "Feedback_Ack.pb.h"
#include "FriendApply_Ack.pb.h"
#include "GameEnd_Ack.pb.h"
#include "GameStart_Ack.pb.h"
#include "GetActive_Ack.pb.h"
#include "GetGuide_Ack.pb.h"
#include "GetPowerrRecoverTime_Ack.pb.h"
#include "GetTask_Ack.pb.h"
#include "Lottery_Ack.pb.h"
#include "MailGet_Ack.pb.h"
#include "Mail_Ack.pb.h"
#include "MyActive_Ack.pb.h"
#include "MyItems_Ack.pb.h"
#include "MyRoles_Ack.pb.h"
#include "MyTask_Ack.pb.h"
#include "RoleBuy_Ack.pb.h"
#include "RoleChange_Ack.pb.h"
#include "RoleUp_Ack.pb.h"
#include "SellCard_Ack.pb.h"
#include "SetGuide_Ack.pb.h"
#include "SetSystem_Ack.pb.h"
#include "StageUnlock_Ack.pb.h"
#include "tests/server/ServerTest.h"

namespace server::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

/// The player's side of the books: it is told what each step should cost and pay, and checks each reply's totals.
class Journey : public ServerTest {
protected:
    // Starts the books afresh from the totals of a login. Call it again after anything that
    // changed the balances without `step`, or the next comparison fails.
    void open(const UserLogin_Ack& login) {
        ledger = {{asset::kCoin, login.coin()},
                  {asset::kDiamond, login.diamond()},
                  {asset::kPower, login.power()},
                  {asset::kRankScore, login.rankscore()}};
    }

    void pay(Price price) { ledger[price.currency] -= price.amount; }
    void earn(Reward reward) { ledger[reward.type] += reward.amount; }

    // Sends the request, books what the reply hands out and compares the totals. Call `pay` and
    // `earn` first for whatever the reply does not list under `items`; what it does list is booked
    // here and must not be earned again. A total that the reply type lacks is skipped at compile
    // time.
    template <class Ack>
    Ack step(const std::string& fields = "") {
        const Ack ack = me.ask<Ack>(fields);
        SCOPED_TRACE(ack.GetTypeName() + " {" + fields + "}");
        // This comes before the comparisons because the totals in a reply already include its
        // items, such as coins won in a draw.
        if constexpr (requires { ack.items(); }) {
            for (const auto& row : ack.items()) earn({row.itemid(), row.itemnum()});
        }
        if constexpr (requires { ack.coin(); }) {
            EXPECT_EQ(ack.coin(), ledger[asset::kCoin]);
        }
        if constexpr (requires { ack.diamond(); }) {
            EXPECT_EQ(ack.diamond(), ledger[asset::kDiamond]);
        }
        if constexpr (requires { ack.power(); }) {
            EXPECT_EQ(ack.power(), ledger[asset::kPower]);
        }
        if constexpr (requires { ack.rankscore(); }) {
            EXPECT_EQ(ack.rankscore(), ledger[asset::kRankScore]);
        }
        return ack;
    }

    // Books the one power that a run costs, so callers must not pay for it themselves.
    GameStart_Ack startRun(int chapter) {
        pay({asset::kPower, 1});
        return step<GameStart_Ack>("helpfriend: '' helpcost: 0" + field("chapter", chapter));
    }

    /// The poorest win: one new star and no coins.
    void scrapeThrough(int stage) {
        startRun(kStageRun);
        earn({asset::kRankScore, 5});
        step<GameEnd_Ack>(runReport("star: 1" + field("stagenow", stage)));
    }

    // Expects the task to be the current one and just completed. The reward is booked by `step`
    // from the reply, which also names the next task: claiming 101 leads to 102.
    void claimTask(int id) {
        EXPECT_EQ(me.notice(-11), 1);
        const auto task = step<MyTask_Ack>();
        EXPECT_EQ(task.id(), id);
        EXPECT_EQ(task.current(), task.demand());
        const auto claim = step<GetTask_Ack>(field("taskid", id));
        EXPECT_EQ(claim.items(0).itemid(), tables.tasks.at(id).reward.type);
        EXPECT_EQ(claim.id(), id + 1);
    }

    // Initialized while the fixture is constructed, so the base class must have the server running
    // by then. Tests for a prepared account assign another client over it.
    Client me{server->port()};
    // Balance by asset or item id. An id not seen before counts as 0.
    std::map<int, int> ledger;
};

TEST_F(Journey, ANewAccountAffordsTheWholeTutorial) {
    const auto first = me.logIn("new_player");
    EXPECT_EQ(first.nickname(), "");
    // Each entry is a stage's stars: 0 for open but not yet won, -1 for locked. The 29 commas make
    // 30 stages.
    EXPECT_EQ(first.stage().substr(0, 7), "0,-1,-1");
    EXPECT_EQ(std::ranges::count(first.stage(), ','), 29);
    EXPECT_EQ(first.friendlist_size(), 0);
    EXPECT_TRUE(first.bgvolum() && first.effvolum());
    EXPECT_EQ(first.guideid(), 1);
    open(first);
    step<CreateRole_Ack>("nickname: 'Sprout'");

    scrapeThrough(1);
    scrapeThrough(2);
    for (int level = 1; level <= 2; ++level) {
        // Prices are indexed from 0 and levels start at 1, so entry 0 pays for the step from level
        // 1 to 2. After two rounds health stands at 3 and the other two attributes still at 1.
        pay(tables.attributes.at(attribute::kHp).at(level - 1));
        const auto ack = step<AttributeUp_Ack>("attributeid: 201");
        EXPECT_THAT((std::array{ack.hp(), ack.killscore(), ack.coinscore()}), ElementsAre(level + 1, 1, 1));
    }
    scrapeThrough(3);
    // Four upgrades take the role from level 1 to 5, the level that the last login reports.
    for (int level = 1; level <= 4; ++level) {
        pay(tables.roles.at(role::kPomble).upgrades.at(level - 1));
        step<RoleUp_Ack>("roleid: 10001");
    }
    claimTask(101);
    scrapeThrough(4);
    claimTask(102);

    pay(tables.summons.at(1).price);
    const auto card = step<ExtractionCard_Ack>("method: 1").cards(0);
    EXPECT_EQ(tables.buddies.at(card.id()).color, Color::kRed);
    // The stored guide step never goes back: 56 after 59 leaves 59.
    step<SetGuide_Ack>("guide: 59");
    step<SetGuide_Ack>("guide: 56");
    const auto resumed = me.logIn("new_player");
    EXPECT_EQ(resumed.guideid(), 59);
    // Drawing a card does not equip it. The slot stays empty until EquipCard names the card's
    // mark.
    EXPECT_EQ(resumed.cardredid(), 0);
    step<EquipCard_Ack>("yellowid: 0 blueid: 0" + field("redid", card.mark()));
    scrapeThrough(5);
    claimTask(103);

    // Winning stage 5 does not open stage 6, which has to be unlocked by request first.
    EXPECT_EQ(service().account("new_player").starsOf(6), kStageLocked);
    step<StageUnlock_Ack>("stage: 6");
    scrapeThrough(6);
    startRun(1);
    const auto end = step<GameEnd_Ack>(runReport("stagenow: -1 guide: 88"));
    step<FriendApply_Ack>("otherusername: '" + end.username() + "'");

    // Logging in through `step` checks the stored balances against the ledger one last time.
    const auto last = step<UserLogin_Ack>("username: 'new_player' password: 'secret-1'");
    EXPECT_EQ(last.guideid(), 59) << "only SetGuide stores it";
    EXPECT_EQ(last.level(), 5);
    EXPECT_EQ(last.cardredid(), card.mark());
    // Six stages with one star each, the seventh opened by the win in the sixth, and the eighth
    // still locked.
    EXPECT_EQ(last.stage().substr(0, 16), "1,1,1,1,1,1,0,-1");
}

TEST_F(Journey, TheBalancesAddUpThroughEveryWayToSpendAndEarn) {
    me = player("rich", [](Account& account) {
        account.coin = account.diamond = account.rankScore = 100'000;
        // These two cards get marks 1 and 2, which the fusion below refers to.
        account.addCard(5008, 2);
        account.addCard(5008, 2);
    });
    open(me.logIn("rich"));

    pay(tables.shop.at(asset::kCoin).at(2).price);
    earn({asset::kCoin, 22000});
    step<BuyCoin_Ack>("price: 2");
    pay(tables.shop.at(asset::kPower).at(5).price);
    earn({asset::kPower, 375});
    step<BuyPower_Ack>("price: 5");

    pay(tables.roles.at(role::kFenn).price);
    step<RoleBuy_Ack>("roleid: 10003");
    step<RoleChange_Ack>("roleid: 10003");

    // Two cards of level 2 become one of level 3, which takes a new mark instead of keeping one of
    // theirs.
    pay(tables.fusions.at(1));
    const auto fused = step<ComposeCard_Ack>("marka: 2 markb: 1");
    EXPECT_THAT((std::array{fused.mark(), fused.id(), fused.level()}), ElementsAre(3, 5008, 3));
    pay(tables.summons.at(3).price);
    const auto card = step<ExtractionCard_Ack>("method: 3").cards(0);
    // A card sells for its level times the cost of its buddy, so the fused one brings three times
    // that cost.
    earn({asset::kCoin, 3 * tables.buddies.at(5008).cost + card.level() * tables.buddies.at(card.id()).cost});
    step<SellCard_Ack>("markid: '4,3'");
    pay(tables.summons.at(2).price);
    // Marks 1 to 4 went to the two first cards, the fused one and the summoned one. All are gone
    // by now, yet the next is 5.
    EXPECT_EQ(step<ExtractionCard_Ack>("method: 2").cards(0).mark(), 5) << "marks are not reused";

    pay(tables.items.at(item::kMysteryBox));
    EXPECT_TRUE(kRandomItems.contains(step<BuyItem_Ack>("itemid: 1").itemrandom()));
    // A bought item is booked by hand, because the loop over MyItems below compares each stored
    // count with the ledger.
    pay(tables.items.at(item::kMegaDash));
    earn({item::kMegaDash, 1});
    EXPECT_FALSE(step<BuyItem_Ack>("itemid: 6").has_itemrandom());

    for (const auto& [currency, method] : {std::pair{asset::kCoin, 2001}, std::pair{asset::kDiamond, 2003}}) {
        // Five draws are paid for, the first single draw of the day is free and the second single
        // one is paid again. The prizes need no entry here, since `step` books them.
        pay({currency, tables.lottery.at(currency).fiveDraws});
        EXPECT_EQ(step<Lottery_Ack>(field("method", method + 1)).items_size(), 5);
        EXPECT_EQ(step<Lottery_Ack>(field("method", method)).items_size(), 1);
        pay({currency, tables.lottery.at(currency).oneDraw});
        step<Lottery_Ack>(field("method", method));
    }
    const auto items = step<MyItems_Ack>();
    EXPECT_EQ(items.myitems_size(), 5);
    for (const auto& row : items.myitems()) EXPECT_EQ(row.num(), ledger[row.id()]);

    startRun(kStageRun);
    for (const Reward reward : {Reward{102, 1250}, {103, 5}, {101, 1}, {105, 15}}) earn(reward);
    step<GameEnd_Ack>(runReport("stagenow: 1 star: 3 getcoin: 250"));
    startRun(kStageRun);
    step<GameEnd_Ack>(runReport("stagenow: 1 star: 3"));  // Three stars pay once.
    startRun(1);
    // The first revival costs 20 diamonds and the second 40.
    pay({asset::kDiamond, 20 + 40});
    // A score of 50,000 earns 10 rank points, one for each 5,000.
    earn({asset::kRankScore, 10});
    step<GameEnd_Ack>(runReport("stagenow: -1 score: 50000 revive: 2"));

    EXPECT_EQ(me.notice(-3), 1);
    earn({asset::kCoin, 1500});
    // One digit for each of the five chests, 1 once it has been taken.
    EXPECT_EQ(step<GetActive_Ack>("activeid: 1").activeget(), "10000");
    EXPECT_EQ(me.notice(-3), 0);

    step<SetSystem_Ack>("playmode: 1 bgvolum: false effvolum: true sensitivity: 3");
    step<Feedback_Ack>("contents: 'More clouds'");
    step<GetGuide_Ack>();
    EXPECT_GE(step<ActivityNotice_Ack>().notices_size(), 2);
    const auto login = step<UserLogin_Ack>("username: 'rich' password: 'secret-1'");
    EXPECT_THAT((std::array{login.roleid(), login.level(), login.playmode(), login.sensitivity(), login.lotcoin()}),
                ElementsAre(10003, 1, 1, 3, 1));
    EXPECT_FALSE(login.bgvolum());
}

TEST_F(Journey, EndlessRunsUseItemsInTheClientsOrder) {
    // The account's random item and its item counts before and after one endless run, and whether
    // the run reports the death item as used.
    struct Case {
        int random;
        std::map<int, int> before;
        bool died;
        int randomAfter;
        std::map<int, int> after;
    };
    // In the first row one each of items 4, 5 and 6 is used up, while 2 and 3 stay; in the second,
    // without those three, one each of 2 and 3 goes. The two rows with random item 11 differ in
    // `died` alone: the random item is kept without a death and spent with one, and item 6 remains
    // either way.
    const Case cases[] = {
        {0, {{2, 1}, {3, 1}, {4, 2}, {5, 1}, {6, 1}}, true, 0, {{2, 1}, {3, 1}, {4, 1}}},
        {0, {{2, 2}, {3, 1}}, true, 0, {{2, 1}}},
        {8, {{5, 1}, {6, 1}}, false, 0, {{5, 1}, {6, 1}}},
        {11, {{6, 1}}, false, 11, {{6, 1}}},
        {11, {{6, 1}}, true, 0, {{6, 1}}},
        {15, {{2, 1}}, false, 0, {}},
        {21, {{4, 1}}, true, 0, {{4, 1}}},
    };
    me = player("items");
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Overwrites both fields, so no row depends on what the one before it left.
        service().editAccount("items", [&](Account& account) {
            account.randomItem = c.random;
            account.items = c.before;
        });
        me.playStage(1, 1);  // Uses none.
        me.ask<GameStart_Ack>("helpfriend: '' helpcost: 0 chapter: 1");
        me.ask<GameEnd_Ack>(runReport("stagenow: -1" + field("deathitem", c.died)));
        Account account = service().account("items");
        // An item that is used up may remain as an entry with count 0, which would make the maps
        // differ.
        std::erase_if(account.items, [](const auto& entry) { return entry.second == 0; });
        EXPECT_EQ(account.items, c.after);
        EXPECT_EQ(account.randomItem, c.randomAfter);
    }
}

TEST_F(Journey, ChaptersStayOpenWithTheirScores) {
    me = player("climber", [](Account& account) { account.diamond = 30; });
    me.ask<GameStart_Ack>("helpfriend: '' helpcost: 0 chapter: 1");
    // Reaching chapter 3 in one run opens it for good and stores a score for each chapter passed.
    // A run in chapter 2 then starts from chapter 1's score, 100.
    me.ask<GameEnd_Ack>(runReport("stagenow: -1 chapter: 3 prescore: '100,200,0,0'"));
    EXPECT_EQ(me.ask<GameStart_Ack>("helpfriend: '' helpcost: 0 chapter: 2").chapterscore(), 100);
    // The lower chapter and the 0 for chapter 1 must not overwrite 3 and 100, while 250 beats the
    // stored 200. Two revivals cost 60 diamonds, and the account has 30.
    const auto end = me.ask<GameEnd_Ack>(runReport("stagenow: -1 chapter: 2 prescore: '0,250,0,0' revive: 2"));
    EXPECT_THAT((std::array{end.chapter(), end.chapter1(), end.chapter2(), end.chapter3()}),
                ElementsAre(3, 100, 250, 0));
    EXPECT_EQ(end.diamond(), 0) << "a bill beyond the balance takes what there is";

    me.ask<GameStart_Ack>("helpfriend: '' helpcost: 0 chapter: 3");
    // The reported 250 is just the score this run started with, so it earns nothing. The next run
    // starts from 150,000 and ends at 160,000: the 10,000 gained make 2 points.
    me.ask<GameEnd_Ack>(runReport("stagenow: -1 chapter: 4 score: 250 prescore: '0,0,150000,0'"));
    me.ask<GameStart_Ack>("helpfriend: '' helpcost: 0 chapter: 4");
    me.ask<GameEnd_Ack>(runReport("stagenow: -1 chapter: 4 score: 160000"));
    EXPECT_EQ(service().account("climber").rankScore, 2) << "the starting score earns no rank points";
}

TEST_F(Journey, RolesUnlockAsOnTheClientAndThenCostLess) {
    const auto roles = [&] {
        std::map<int, int> levels;
        const auto ack = me.ask<MyRoles_Ack>();
        for (const auto& row : ack.myroles()) levels[row.id()] = row.level();
        return levels;
    };
    const int top = tables.roles.at(role::kZuzu).maxLevel();
    me = player("roles", [](Account& account) { account.coin = 1'000'000; });
    // One point short of the threshold; the next run meets it exactly. A level of -1 marks a role
    // that can be bought at the lower price but is not owned yet.
    me.playEndless(399'999);
    EXPECT_THAT(roles(), ElementsAre(Pair(10001, 1)));
    me.playEndless(400'000);
    EXPECT_THAT(roles(), ElementsAre(Pair(10001, 1), Pair(10002, -1)));

    // The runs above went past the ledger, so the books are opened only now.
    open(me.logIn("roles"));
    pay(tables.roles.at(role::kZuzu).unlockedPrice);
    step<RoleBuy_Ack>("roleid: 10002");
    // Leaves Zuzu one level below the top, so that a single upgrade completes both roles and
    // unlocks Nimbo.
    service().editAccount("roles", [&](Account& account) {
        account.roles = {{role::kPomble, tables.roles.at(role::kPomble).maxLevel()}, {role::kZuzu, top - 1}};
    });
    EXPECT_FALSE(roles().contains(role::kNimbo));
    me.ask<RoleUp_Ack>("roleid: 10002");
    EXPECT_EQ(roles()[role::kNimbo], -1);
}

TEST_F(Journey, MailIsTakenSinglyOrByTheBox) {
    me = player("postie");
    open(me.logIn("postie"));
    service().sendMail("postie", "A buddy", {5012, 3});
    service().sendMail("postie", "Points", {asset::kRankScore, 7});
    // The fourth argument names a sender and puts the mail in the friends' box; the two before it
    // go to the system box.
    service().sendMail("postie", "Power", {asset::kPower, 1}, "Pal");

    const auto boxes = step<Mail_Ack>();
    EXPECT_EQ(me.notice(-2), 3);
    EXPECT_EQ(boxes.friendmail(0).friendname(), "Pal");
    // Row 1 holds the mail sent first, so the newest is on top. The item number is the mark
    // followed by the level.
    const auto one = step<MailGet_Ack>("mailtype: 2" + field("mailid", boxes.systemmail(1).mailid()));
    EXPECT_EQ(one.items(0).itemnum(), 13) << "mark 1, level 3";
    EXPECT_FALSE(one.has_getway());
    // Mail id 0 empties one box only: the points are booked, and the friend's mail is still there
    // to be counted.
    EXPECT_EQ(step<MailGet_Ack>("mailtype: 2 mailid: 0").getway(), 4);
    EXPECT_EQ(ledger[asset::kRankScore], 7);
    EXPECT_EQ(me.notice(-2), 1);

    // Mail is gone at the very second of its removal time, not one later.
    now = boxes.friendmail(0).removetime();
    EXPECT_EQ(step<Mail_Ack>().friendmail_size(), 0);
}

TEST_F(Journey, PowerGrowsToFiveAtOnePointInTenMinutes) {
    me = player("tired", [](Account& account) { account.power = 5; });
    // Lets time pass, then returns the power and the seconds until the next point, 0 when the
    // power is full.
    const auto rest = [&](Time seconds) {
        now += seconds;
        const int left = me.ask<GetPowerrRecoverTime_Ack>().recovertime();
        return std::pair(me.notice(-5), left);
    };
    EXPECT_THAT(rest(5000), Pair(5, 0));
    me.playStage(1, 1);
    EXPECT_THAT(rest(0), Pair(4, 600));
    EXPECT_THAT(rest(100), Pair(4, 500));
    // Spending more power does not restart the running wait: 500 seconds were left, so after 499
    // one remains. Of the next 601 seconds, the first completes that point and the other 600 bring
    // one more, from 1 to 3.
    for (int run = 0; run < 3; ++run) me.playStage(1, 1);
    EXPECT_THAT(rest(499), Pair(1, 1));
    EXPECT_THAT(rest(601), Pair(3, 600));
    EXPECT_THAT(rest(-3000), Pair(3, 600)) << "the clock was set back";
    EXPECT_THAT(rest(kDay), Pair(5, 0));
}

TEST_F(Journey, ANewDayBringsNewTasksChestsDrawsAndGifts) {
    me = player("daily", [&](Account& account) {
        // With the tutorial's tasks claimed, the daily ones come up, whose ids lie below 101. The
        // large counts make each of them claimable at once.
        account.studyTasksClaimed = 11;
        for (const auto& [id, task] : tables.tasks) account.count(task.deed, 100'000);
    });
    std::set<int> claimed;
    for (int number = 1; number <= 5; ++number) {
        const auto task = me.ask<MyTask_Ack>();
        EXPECT_EQ(task.tasknum(), number);
        EXPECT_TRUE(task.id() < 101 && claimed.insert(task.id()).second);
        // The reply carries a task number only while another task is left, so the fifth has none.
        EXPECT_EQ(me.ask<GetTask_Ack>(field("taskid", task.id())).has_tasknum(), number < 5);
    }
    EXPECT_EQ(me.ask<MyTask_Ack>().tasknum(), 0);
    me.ask<Lottery_Ack>("method: 2003");
    me.ask<GetActive_Ack>("activeid: 5");
    const auto active = me.ask<MyActive_Ack>();
    EXPECT_EQ(active.activeget(), "00001");
    // Progress is capped at what the activity asks for, although 100,000 were counted.
    EXPECT_EQ(active.activelist(0).current(), tables.activities.at(0).times);

    // The clock starts at noon, so this is the last second of the day: the free draw is still used
    // up and no gift has come.
    now += 12 * kHour - 1;
    EXPECT_EQ(me.logIn("daily").lotdiamond(), 1);
    EXPECT_EQ(me.notice(-2), 0);
    ++now;
    EXPECT_EQ(me.logIn("daily").lotdiamond(), 0);
    // A second login on the new day must not send the gifts again.
    me.logIn("daily");
    EXPECT_EQ(me.notice(-2), 3) << "two gifts of the day and the coach's, once";
    const auto task = me.ask<MyTask_Ack>();
    EXPECT_THAT((std::array{task.tasknum(), task.current()}), ElementsAre(1, 0));
    const auto fresh = me.ask<MyActive_Ack>();
    EXPECT_EQ(fresh.activesum(), 0);
    EXPECT_EQ(fresh.activeget(), "00000");
}

}  // namespace
}  // namespace server::test
