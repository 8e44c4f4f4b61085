/*
 * Checks shared home-screen helpers by preparing the player, widgets or host handlers, calling a
 * helper and comparing what it leaves behind. The fixture is CommonUiTest under another name, so
 * player(), scene() and shown() come from there. Some state lives in process-wide objects such as
 * BattleControl and HostBridge, so it has to be reset or cleared between uses. Several tests call
 * a helper twice, or fill in old values first, to show that leftovers do not reach the result.
 */
#include "engine/skeleton/SkeletonNode.h"
#include "tests/Classes/view/home/common/CommonUiTest.h"
#include "util/BuddyInfo.h"
#include "util/HostBridge.h"
#include "util/StringInfo.h"
#include "view/battle/control/BattleControl.h"
#include "view/home/common/MySpineHelper.h"
#include "view/home/common/ShareToIntenet.h"

using namespace engine;
using MyUIHelperTest = CommonUiTest;

TEST_F(MyUIHelperTest, PowerCatchesUpWithElapsedTime) {
    // Each row starts with 100 s to the next point, and further points take 600 s. After 1000 s,
    // points have come at 100 and 700, so power goes from 2 to 4 with 300 s left. After 2000 s it
    // stops at 5 with nothing to recover. Exactly 100 s brings the wait to 0 but grants no point
    // yet, 7 is above the cap and stays, and a timestamp in the future changes nothing but itself.
    const struct {
        int power, elapsed, powerAfter, recoverAfter;
    } cases[] = {{2, 100, 2, 0}, {2, 1000, 4, 300}, {2, 2000, 5, 0}, {7, 2000, 7, 100}, {2, -5000, 2, 100}};
    for (const auto& c : cases) {
        player().setPower(c.power);
        player().setRecoverTime(100);
        player().setPowerTimestamp(kStartTime - c.elapsed);
        MyUIHelper::updatePower(UpdatePowerType::kFromPowerTimestamp);
        EXPECT_EQ(player().getPower(), c.powerAfter) << c.elapsed;
        EXPECT_EQ(player().getRecoverTime(), c.recoverAfter) << c.elapsed;
        EXPECT_EQ(player().getPowerTimestamp(), kStartTime);
    }

    // The recover time is still 100 from the last row. The first call takes off the 40 s of the
    // run; if the second took them off again, 20 would remain.
    player().setPower(1);
    player().setGameTimestamp(kStartTime - 40);
    MyUIHelper::updatePower(UpdatePowerType::kFromGameTimestamp);
    MyUIHelper::updatePower(UpdatePowerType::kFromGameTimestamp);
    EXPECT_EQ(player().getRecoverTime(), 60) << "a run's time counts once";
}

TEST_F(MyUIHelperTest, NamesAreMeasuredByCharacter) {
    // An ASCII letter counts 1 and a wider character 2, whatever its length in bytes: 3 + 2 * 2 =
    // 7. A lead byte cut off from its sequence still counts 2.
    EXPECT_EQ(MyUIHelper::myStringLenght("abc跳跃"), 7);
    EXPECT_EQ(MyUIHelper::myStringLenght("éa😀b"), 6);
    EXPECT_EQ(MyUIHelper::myStringLenght("a\xe8"), 3);
}

TEST_F(MyUIHelperTest, BuddiesAreSortedAndSplitByColour) {
    int mark = 0;
    for (const auto& [id, level] : {std::pair{5008, 2}, {5001, 3}, {5008, 1}, {5008, 2}, {5009, 1}}) {
        auto& added = player().getBuddyList().emplace_back(BuddyListItem::create());
        added->mark = ++mark;
        added->buddyid = id;
        added->level = level;
    }
    const auto marks = [](const ItemList<BuddyListItem>& list) {
        std::string text;
        for (const auto& item : list) text += std::to_string(item->mark);
        return text;
    };
    MyUIHelper::collatingBuddyList();
    // Repeated because the colour lists must be rebuilt, not appended to. The main list is ordered
    // by id, then level, and equal entries (1 and 4) keep their order; the red list runs the other
    // way.
    MyUIHelper::collatingBuddyList();
    EXPECT_EQ(marks(player().getBuddyList()), "23145");
    EXPECT_EQ(marks(player().getRedBuddyList()), "413");
    EXPECT_EQ(marks(player().getYellowBuddyList()), "2");
    // Distinct pairs of id and level are counted: 5008 at level 2 occurs twice, so five entries
    // give four.
    EXPECT_EQ(MyUIHelper::getDifBuddyCount(player().getBuddyList()), 4);
    EXPECT_EQ(MyUIHelper::getBuddyLevelByMark(2), 3);
    EXPECT_EQ(MyUIHelper::getBuddyIdByMark(9), 0);
}

TEST_F(MyUIHelperTest, ACardShowsItsBuddyWithTheLitStarsCentred) {
    writeResource("Card.json", R"({"is": "buddyCard"})");
    Widget* card = scene().add(Layout::load("Card.json"));
    MyUIHelper::seekBuddyImgById(5001, 1, card, false, true);
    // Filling the same card again must replace the first picture, hence the single child below.
    // The tag is id * 10 + level.
    MyUIHelper::seekBuddyImgById(5008, 2, card, false, true);
    EXPECT_EQ(textOf("buddyNameLab"), BuddyInfo::getInstance()->getName(5008));
    EXPECT_EQ(shown("buddyImg")->getTag(), 50082);
    EXPECT_EQ(shown("buddyImg")->getChildren().size(), 1u);
    const auto* stars = shown<LoadingBar>("buddyStarPgb");
    const Rect bar = stars->getBoundingBox();
    EXPECT_EQ(stars->getPercent(), 40);
    // Level 2 lights 40 percent of the bar, so the middle of the lit part lies at 20 percent of
    // its width. That point, not the bar's own middle, has to meet the card's centre.
    EXPECT_NEAR(bar.x + bar.width * 0.2f, card->getContentSize().width / 2, 0.01);

    MyUIHelper::seekBuddyImgById(0, 0, card, false, false);
    for (const char* part : {"buddyNameLab", "buddyStarPgb", "buddySkillLab", "buddyImg"}) EXPECT_FALSE(shown(part));
}

TEST_F(MyUIHelperTest, ARoleAnswersOneTapAtTheEndOfItsLoop) {
    writeResource("Figure.atlas", R"({"regions": {}})");
    writeResource("Figure.json", R"({"bones": [{"name": "all"}], "slots": [], "animations": {
        "Wait": {"duration": 1, "events": [], "timelines": []}, "Event": {"duration": 0.5, "events": [], "timelines": []}}})");
    SkeletonNode* figure = nullptr;
    bool touched = false;
    int answers = 0;
    MySpineHelper::setWholeRoleSpine(role::kFirst, figure, floor, "Figure", touched, 1);
    ASSERT_TRUE(figure->isLoaded()) << reportedMissing();
    figure->setStartListener([&](int track) { answers += figure->getCurrentAnimation(track) == "Event"; });

    // The answer waits for the end of the 1 s "Wait" loop, so nothing has started after 0.7 s. The
    // second tap falls while the first is pending and adds no answer.
    tap(floor);
    tap(floor);
    wait(0.7f);
    EXPECT_EQ(answers, 0);
    wait(3);
    EXPECT_EQ(answers, 1);
    tap(floor);
    wait(3);
    EXPECT_EQ(answers, 2);
}

TEST_F(MyUIHelperTest, ReportsGoOutOnlyOnlineAndTheAccountOnceAScene) {
    int online = 0, accounts = 0, purchases = 0;
    // The handler reads the captured variable at each call, so assigning to online below switches
    // the network on.
    HostBridge::registerMethod(host_method::kCheckNetwork, [&](const auto&) { return online; });
    HostBridge::registerMethod(host_method::kSetAccount, [&](const auto&) { return ++accounts; });
    HostBridge::registerMethod(host_method::kOnPurchase, [&](const auto&) { return ++purchases; });
    player().setPlayerId(7);

    ShareToIntenet::getInstance()->onPurchase("shield", 1, 200);
    EXPECT_FALSE(shown("toastLab"));
    EXPECT_FALSE(MyUIHelper::isNetwork(CheckNetworkType::kToast));
    EXPECT_TRUE(shown("toastLab"));

    online = 1;
    ShareToIntenet::getInstance()->onPurchase("shield", 1, 200);
    EXPECT_TRUE(MyUIHelper::isNetwork(CheckNetworkType::kToast));
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(accounts, 1);
    // Ending the scene allows the account to be sent again, but a check of kind kSilentNoAccount
    // does not send it; the kSilent one does.
    Function::sceneEnd();
    MyUIHelper::isNetwork(CheckNetworkType::kSilentNoAccount);
    EXPECT_EQ(accounts, 1);
    MyUIHelper::isNetwork(CheckNetworkType::kSilent);
    EXPECT_EQ(accounts, 2);
    // The handlers refer to locals of this test, so they must be gone before it returns. An ASSERT
    // that failed earlier would skip this line.
    HostBridge::clear();
}

TEST_F(MyUIHelperTest, TheKitsCallbacksLogOnlyWhatSucceeded) {
    using enum SharingKit::State;
    const auto platform = SharingKit::Platform::kWeChatFriend;
    ShareToIntenet::authResultHandler(kCancelled, platform, "");
    ShareToIntenet::getUserResultHandler(kFailure, platform, {{"a", 1}}, "");
    ShareToIntenet::authResultHandler(kSuccess, platform, "");
    ShareToIntenet::getUserResultHandler(kSuccess, platform, {{"a", 1}, {"b", 0.5}, {"c", "Pip"}}, "");
    EXPECT_EQ(logged(), "授权成功\nkey = a\nvalue = 1\nkey = b\nvalue = 0.500000\nkey = c\nvalue = Pip\n");
}

TEST_F(MyUIHelperTest, TimesAreToldAsWhatIsLeftOrAsALocalDate) {
    writeResource(StringInfo::kFile, R"({"removeTime": "%d d %d h %s"})");
    // The 3599 s of an unfinished hour are dropped, a time already past gives zeros, and the %s is
    // left in the text.
    EXPECT_EQ(MyUIHelper::timeConvert(kStartTime + (2 * 24 + 5) * 3600 + 3599), "2 d 5 h %s");
    EXPECT_EQ(MyUIHelper::timeConvert(kStartTime - 90000), "0 d 0 h %s");
    std::tm local{.tm_sec = 7, .tm_min = 5, .tm_hour = 13, .tm_mday = 3, .tm_mon = 0, .tm_year = 127, .tm_isdst = -1};
    EXPECT_EQ(MyUIHelper::timeConvert2(std::mktime(&local)), "1/3 13:5 7");

    player().setIsWeekLogin(1);
    // The first isWeekFirst() uses up the flag, so the next one is false. It runs only if
    // isDayFirst() is true.
    EXPECT_TRUE(MyUIHelper::isDayFirst() && MyUIHelper::isWeekFirst());
    EXPECT_FALSE(MyUIHelper::isWeekFirst());
}

TEST_F(MyUIHelperTest, TheTutorialBattleLendsThreeCardsAndKeepsNothingOfTheLastRun) {
    BattleControl& battle = *BattleControl::getInstance();
    battle.setGreenCardName(5002);
    battle.setSpropSheild(1);
    battle.setGravityControl(true);
    player().setPlaymode(play_mode::kFinger);
    MyUIHelper::setNewBattleData();

    EXPECT_EQ(battle.getGreenCardName(), 0);
    EXPECT_EQ(battle.getSpropSheild(), -1);
    EXPECT_FALSE(battle.getGravityControl());
    const BuddyInfo& buddies = *BuddyInfo::getInstance();
    for (const auto& [colour, id] : {std::pair{"Red", 5008}, {"Yellow", 5001}, {"Blue", 5009}}) {
        // The expected value is read from the buddy table for level 1, so the test holds when the
        // table's numbers change.
        const BattleControl::CardValues values = battle.getCardVar().at(colour);
        EXPECT_EQ(values.at("id"), id);
        EXPECT_EQ(values.at(buddies.getSkillType(id, 1)), buddies.getSkillVar(id, 1, 1));
    }
}
