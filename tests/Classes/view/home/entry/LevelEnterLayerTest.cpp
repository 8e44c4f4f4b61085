/*
 * Drives the panels that lead into a battle: stage and chapter entry, upgrades, the item shelf and
 * the choice of a helping friend. Each test scripts the server's replies, opens a screen, presses
 * its widgets by name and lets the exchanges finish. It then reads the player, the battle control
 * or the widgets for the effect. Replies have to be scripted before the press or screen that asks
 * for them. Analytics calls are caught by host handlers, so tests can compare what was reported.
 */
#include "view/home/entry/LevelEnterLayer.h"

#include "model/PlayerEvents.h"
#include "tests/Classes/view/home/entry/EntryScreenTest.h"
#include "util/AttributeInfo.h"
#include "util/HostBridge.h"
#include "util/ItemInfo.h"
#include "view/battle/BattleScene.h"
#include "view/home/entry/AttributeBlock.h"
#include "view/home/entry/BuyItemLayerC.h"
#include "view/home/entry/HelpBattleLayer.h"
#include "view/home/entry/ItemShelf.h"
#include "view/home/entry/ItemUpLayer.h"

using namespace engine;

class LevelEnterLayerTest : public EntryScreenTest {
protected:
    LevelEnterLayerTest() {
        const auto record = [this](const HostBridge::Arguments& arguments) {
            // The first argument must hold a string, or std::get throws. Purchases and uses share
            // this one list in the order of the calls.
            reported.push_back(std::get<std::string>(arguments.front()));
            return 0;
        };
        // Reports go out only when the network check says yes, so without this handler nothing
        // would be recorded.
        HostBridge::registerMethod(host_method::kCheckNetwork, [](const auto&) { return 1; });
        HostBridge::registerMethod(host_method::kOnPurchase, record);
        HostBridge::registerMethod(host_method::kOnUse, record);
    }
    // The handlers capture this fixture, so they must not outlive it.
    ~LevelEnterLayerTest() override { HostBridge::clear(); }

    LevelEnterLayer* showStage(int number) {
        return show(LevelEnterLayer::create(LevelEnterLayer::CreateType::kStage, number));
    }
    void pressAndWait(const std::string& name) {
        press(name);
        // The reply has to arrive before the wait, which gives the screen that it opens time to
        // appear.
        finishExchanges();
        wait(0.5f);
    }

    /// The item names that went to the analytics.
    std::vector<std::string> reported;
};

TEST_F(LevelEnterLayerTest, TheTutorialAsksForTwoUpgradesBeforeStageThree) {
    peer.reply("AttributeUp", "msgtype: 0 coin: 1000 hp: 2 killscore: 1 coinscore: 1");
    player().setGuidID(guide::kPickHp);
    showStage(3);
    for (const char* target : {"m_itemBg1Img", "m_costBtn", "m_costBtn"}) {
        // An ASSERT, since pressing a target that the tutorial does not point at would make the
        // later steps meaningless.
        ASSERT_EQ(guideTarget(), target);
        pressAndWait(target);
    }
    EXPECT_EQ(player().getGuidID(), guide::kStage3Fight);
    EXPECT_EQ(guideTarget(), "m_enterBtn");
}

TEST_F(LevelEnterLayerTest, AResumedTutorialSkipsTheUpgradesButIsNeverThrownBackToThem) {
    player().setOldGuideID(guide::kStage3Fight);
    // Step 22 lies among the upgrades and jumps to 25; 47 and 91 are already past them and must
    // not be set back.
    for (const auto& [before, after] : {std::pair{22, 25}, {47, 47}, {91, 91}}) {
        player().setGuidID(before);
        showStage(3)->close();
        EXPECT_EQ(player().getGuidID(), after);
    }
}

TEST_F(LevelEnterLayerTest, OnlyTheFirstStageOfTheTutorialRunsInGuideMode) {
    peer.reply("GameStart", "msgtype: 0 power: 4");
    for (const auto& [guideId, number] : {std::pair{guide::kStage1Fight, 1}, {guide::kStage2Fight, 2}}) {
        // The first battle replaces the scene, so the second round needs a fresh one for its
        // panel.
        enter(Scene::create());
        player().setGuidID(guideId);
        showStage(number);
        pressAndWait("m_enterBtn");
        ASSERT_TRUE(BattleScene::running());
        EXPECT_EQ(battle().getGuideMod(), number == 1);
        EXPECT_EQ(player().getGuidID(), guideId + 1);
    }
}

TEST_F(LevelEnterLayerTest, AStartThatIsGivenUpLeavesTheTutorialPastItsStepAndTheButtonToPressAgain) {
    player().setGuidID(guide::kStage2Fight);
    showStage(2);
    peer.answer("GameStart", {.body = "", .status = 500});
    press("m_enterBtn");
    // Outlasts the attempt. The tutorial step has moved on although no battle began, so the step
    // does not depend on the server's success.
    wait(11);
    EXPECT_EQ(player().getGuidID(), guide::kStage2Stars);
    EXPECT_EQ(guideTarget(), "");
    finishExchanges();
    EXPECT_EQ(std::ranges::count(peer.asked(), "/GameStart", &ScriptedPeer::Asked::path), 1) << "nothing is sent again";

    peer.reply("GameStart", "msgtype: 0 power: 4");
    pressAndWait("m_enterBtn");
    EXPECT_TRUE(BattleScene::running());
}

TEST_F(LevelEnterLayerTest, ARefusedStartLeavesThePanelAndTheItems) {
    // Refusing the item list keeps the server from replacing the count set below. Setting up a
    // climb uses items up, so that must wait for an accepted start.
    peer.reply("MyItems", "msgtype: 1");
    peer.reply("GameStart", "msgtype: 1");
    player().setItem2Num(1);
    show(LevelEnterLayer::create(LevelEnterLayer::CreateType::kChapter, 1));
    finishExchanges();
    pressAndWait("m_enterBtn");
    EXPECT_THAT(logged(), testing::HasSubstr("[GameStart]"));
    EXPECT_TRUE(shown("m_enterBtn"));
    EXPECT_EQ(player().getItem2Num(), 1);
}

TEST_F(LevelEnterLayerTest, BothUpgradePanelsTellTheMenuWhenTheyClose) {
    int refreshes = 0;
    // Each closing panel is expected to send the event once, which makes two.
    floor->listen(player_event::kAttribute, [&refreshes] { ++refreshes; });
    showStage(1);
    press("m_closeBtn");
    show(ItemUpLayer::create("HP"));
    press("m_closeBtn");
    EXPECT_EQ(refreshes, 2);
    EXPECT_FALSE(shown("m_costBtn"));
}

TEST_F(LevelEnterLayerTest, AnAttributeAtItsTopLevelHasNoPrice) {
    player().setAttributeAttack(AttributeInfo::getInstance()->getMaxLevel("attack"));
    show(ItemUpLayer::create("attack"));
    shot("upgrades");
    EXPECT_FALSE(shown("m_costBtn")->isTouchable());
    EXPECT_FALSE(shown("m_costNumLabA"));
    // Choosing another attribute must bring back the price and the button. HP is at level 1 from
    // the fixture, hence the cost for that level.
    press("m_itemBg1Img");
    EXPECT_TRUE(shown("m_costBtn")->isTouchable());
    EXPECT_EQ(textOf("m_costNumLabA"), std::to_string(AttributeInfo::getInstance()->getCostNum("HP", 1)));
}

TEST_F(LevelEnterLayerTest, AnUpgradeOnTheDeviceChangesNothing) {
    AttributeBlock* block = scene().add(AttributeBlock::create(scene().add(Layout::load("ItemUpLayer.json"))));
    block->initState("score");
    // No reply is scripted, so the upgrade is merely asked for: coins and level must wait for the
    // server.
    block->attributeUp();
    EXPECT_EQ(player().getCoin(), 1000);
    EXPECT_EQ(player().getAttributeScore(), 1);
}

TEST_F(LevelEnterLayerTest, TheShelfsArrowsPointToWhatIsOutOfView) {
    peer.reply("MyItems");
    show(BuyItemLayerC::create());
    finishExchanges();
    const float y = shown("m_rightArrow")->getWorldPosition().y;
    EXPECT_FALSE(shown("m_leftArrow"));
    drag({560, y}, {60, y});
    // Lets the shelf come to rest at its end before the arrows are read.
    wait(2);
    EXPECT_TRUE(shown("m_leftArrow"));
    EXPECT_FALSE(shown("m_rightArrow"));
}

TEST_F(LevelEnterLayerTest, OnlyAPurchaseForDiamondsIsReportedAndALateOneStillCounts) {
    peer.reply("MyItems");
    peer.reply("BuyItem", "msgtype: 0 coin: 1000 diamond: 10");
    player().setDiamond(10);
    for (const int id : {2, 6}) {
        ItemShelf* shelf = scene().add(ItemShelf::create(scene().add(Layout::load("BuyItemLayerC.json"))));
        // The item list must be in before the purchase, so that its reply cannot land later and
        // overwrite the new count.
        finishExchanges();
        shelf->buyItem(id);
        // The shelf is gone before the reply comes, yet the bought item must still reach the
        // player. Of the two purchases, just item 6 is paid in diamonds and reported.
        shelf->removeFromParent();
        finishExchanges();
        EXPECT_EQ(player().getItemNum(id), 1);
    }
    EXPECT_THAT(reported, testing::ElementsAre("BuyItem6"));
}

TEST_F(LevelEnterLayerTest, TheChapterScreenBelowThePanelCountsWhatThePanelSold) {
    peer.reply("MyItems");
    peer.reply("BuyItem", "msgtype: 0 coin: 1000 diamond: 0");
    BuyItemLayerC* chapters = show(BuyItemLayerC::create());
    press("m_startGameBtn1");
    wait(0.5f);
    finishExchanges();
    press("m_itemBtn2");
    finishExchanges();
    ASSERT_EQ(player().getItemNum(2), 1);
    // Searched from the chapter screen rather than with shown(), so that the label is surely the
    // lower screen's and not the panel's.
    EXPECT_TRUE(chapters->find("m_itemNumLab2")->getParent()->isVisible());
    EXPECT_EQ(chapters->find<TextWidget>("m_itemNumLab2")->getText(), "1");
}

TEST_F(LevelEnterLayerTest, AClimbReportsTheItemInEachSlotThatItUsesUp) {
    peer.reply("MyItems", "msgtype: 1");
    peer.reply("GameStart");
    player().setItem5Num(1);
    player().setRandomItemId(15);
    show(LevelEnterLayer::create(LevelEnterLayer::CreateType::kChapter, 1));
    finishExchanges();
    pressAndWait("m_enterBtn");
    // Item 5 takes the sprite slot and the random item 15 the score slot. Empty gold and shield
    // slots are reported with 0, and the die slot is not reported, as its item is not used up at
    // the start.
    EXPECT_THAT(reported, testing::ElementsAre("spropSprite5", "scoreAdd15", "goldAdd0", "sheild0"));
}

TEST_F(LevelEnterLayerTest, TheShelfsLayoutShowsTheNamesAndPricesOfTheItemTable) {
    const auto screen = BuyItemLayerC::create();
    const ItemInfo& items = *ItemInfo::getInstance();
    for (int id = 1; id <= ItemInfo::kLastItem; ++id) {
        // Rows count from 0 and item ids from 1. The screen is not added to the scene, so this
        // compares what the layout itself holds with the table; a change to one has to be made in
        // the other.
        Widget* card = screen->find<ListView>("itemLvp")->getItem(id - 1);
        Widget* button = card->find(QelFormat("m_itemBtn%d", id));
        EXPECT_EQ(card->find<TextWidget>("itemNameLab")->getText(), items.getName(id));
        EXPECT_EQ(button->find<TextWidget>("amount")->getText(), std::to_string(items.getBuyCost(id)));
        EXPECT_EQ(button->find<Image>("icon")->getPictureName() == "UI_main_diamond.png",
                  items.getBuyType(id) == asset::kDiamond);
    }
}

TEST_F(LevelEnterLayerTest, TheLastChapterStartsFromItsScoreWithTheChosenFriend) {
    peer.reply("FriendHelp", R"(msgtype: 0
        friendlist {username: "bob" nickname: "Bob" helptimes: 3 helpcost: 3 roleid: 10002 cardid: 5001}
        friendlist {username: "cy" nickname: "Cy" helptimes: 2 helpcost: 500 roleid: 10004 cardid: 5003})");
    peer.reply("MyItems", "msgtype: 1");
    peer.reply("GameStart");
    player().setChapter(4);
    player().setScoreAbyss(90000);
    show(HelpBattleLayer::create());
    finishExchanges();
    const std::vector<Widget*> rows = shown<ListView>("m_helpBattleListLvp")->getItems();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->find<Image>("helpBattleCostImg")->getPictureName(), "UI_main_diamond.png");
    EXPECT_EQ(rows[1]->find<Image>("helpBattleCostImg")->getPictureName(), "UI_main_gold.png");

    tap(rows[0]);
    shot("helpers_with_prices");
    pressAndWait("m_startGameBtn");
    // The chapter list must stay closed, as the player was given coins but no diamonds. Cancelling
    // clears the way for the second choice: Cy costs 500, which the fixture's 1000 coins cover.
    EXPECT_FALSE(shown("m_gameSvp")) << "Bob's help costs diamonds";
    press("m_cancelBtn");

    tap(rows[1]);
    pressAndWait("m_startGameBtn");
    shot("all_chapters");
    EXPECT_EQ(textOf("m_gameBeginScoreA4"), "90000");
    pressAndWait("m_startGameBtn4");
    pressAndWait("m_enterBtn");
    ASSERT_TRUE(BattleScene::running());
    // The chapter comes from the button and the card from the friend, so both choices must survive
    // the screens in between.
    EXPECT_EQ(battle().getLadderLevel(), 4);
    EXPECT_EQ(battle().getGreenCardName(), 5003);
}

TEST_F(LevelEnterLayerTest, AFriendTappedTwiceIsNotChosen) {
    peer.reply("FriendHelp", R"(msgtype: 0 friendlist {username: "bob" helptimes: 3 helpcost: 3 cardid: 5001})");
    peer.reply("MyItems", "msgtype: 1");
    show(HelpBattleLayer::create());
    finishExchanges();
    Widget* row = shown<ListView>("m_helpBattleListLvp")->getItem(0);
    tap(row);
    // The second tap undoes the choice. Had Bob stayed chosen, his price would have kept the
    // chapter list from opening.
    tap(row);
    pressAndWait("m_startGameBtn");
    EXPECT_TRUE(shown("m_gameSvp")) << "the player could not have paid for the help";
}
