/*
 * Checks the bar with the player's power, coins and diamonds, above all the countdown that
 * restores power. attachBar() sets the player's values, puts the bar on the scene and opens the
 * countdown. Time then passes through wait(), or through updatePower() called directly, and when
 * it has run out the bar grants a point and asks the server for the next time. That answer arrives
 * only in finishExchanges(), so a test can look at the state in between.
 */
#include "view/home/common/AssetsLayer.h"

#include "GetPowerrRecoverTime_Ack.pb.h"
#include "network/HttpHelper.h"
#include "network/Network.h"
#include "tests/Classes/network/ScriptedGameServer.h"
#include "tests/Classes/view/home/common/CommonUiTest.h"
#include "tests/support/ScriptedPeer.h"
#include "util/StringInfo.h"
#include "view/home/common/TextFloatLabelLayer.h"
#include "view/home/rewards/ShopLayer.h"

class AssetsLayerTest : public CommonUiTest {
protected:
    /// Attaches the bar as the home scene's entry does, with the countdown opened.
    AssetsLayer* attachBar(int power, int recoverTime) {
        // Set before the bar is attached, so it starts from these numbers and not from those of
        // the player before.
        player().setPower(power);
        player().setRecoverTime(recoverTime);
        AssetsLayer::getInstance()->loadScene(&scene());
        AssetsLayer::getInstance()->openSchedule();
        return AssetsLayer::getInstance();
    }

    // A type of 0 makes the bar take the given time, and the test of refusals sends 1.
    void serverAnswers(int type, int recoverTime) {
        protodoc::GetPowerrRecoverTime_Ack ack;
        ack.set_msgtype(type);
        ack.set_recovertime(recoverTime);
        peer.answer("GetPowerrRecoverTime", {ack.SerializeAsString()});
    }

    ScriptedGameServer peer;
};

TEST_F(AssetsLayerTest, CountsDownGrantsOnePointAndTakesTheServersTime) {
    serverAnswers(0, 65);
    player().setCoin(1238200);
    player().setDiamond(45);
    attachBar(2, 2);
    wait(2.5f);
    // The two seconds are over and the reply is still out, so the clock stands at zero.
    EXPECT_EQ(textOf("m_timeRevertLab"), "0:00");
    wait(4);
    // One point, from 2 to 3, although four more seconds have passed at zero.
    EXPECT_EQ(player().getPower(), 3) << "a slow reply grants no more";

    finishExchanges();
    AssetsLayer::getInstance()->refreshAssets();
    shot("currency_bar");
    EXPECT_EQ(peer.asked().size(), 1u);
    // The server's 65 seconds, written as minutes and seconds.
    EXPECT_EQ(textOf("m_timeRevertLab"), "1:05");
    EXPECT_EQ(textOf("m_goldNumLabA"), "1238200");
    EXPECT_TRUE(touchesGetThrough());
}

TEST_F(AssetsLayerTest, OnlyTheRunEndOpensTheCountdownOfABarThatAScreenMade) {
    player().setPower(2);
    player().setRecoverTime(100);
    AssetsLayer::getInstance()->refreshAssets();
    AssetsLayer::getInstance()->loadScene(&scene());
    // Three seconds without openSchedule() leave the 100 untouched.
    wait(3);
    EXPECT_EQ(player().getRecoverTime(), 100);

    ScriptedGameServer server;
    server.reply("GameEnd", "msgtype: 0 power: 3 recovertime: 50");
    Network::getInstance()->do_GameEnd_Req({}, [](const AckInfo&) {});
    finishExchanges();
    wait(2.5f);
    EXPECT_EQ(player().getPower(), 3);
    // The reply to the run's end set 50, and 2.5 s hold two whole ticks.
    EXPECT_EQ(player().getRecoverTime(), 48);
}

TEST_F(AssetsLayerTest, FullPowerStopsTheCountdownAndCentresTheNumber) {
    // One point short with no time left: the first tick fills the power to 5.
    attachBar(4, 0);
    wait(5);
    EXPECT_EQ(textOf("m_timeRevertLabA"), "5");
    EXPECT_FALSE(shown("m_timeRevertLab"));
    EXPECT_EQ(shown("m_timeRevertLabA")->getWorldPosition(), shown("m_timePal")->getWorldPosition());
    // At full power there is no next time to ask for.
    EXPECT_FALSE(engine::HttpClient::anyPending());
}

TEST_F(AssetsLayerTest, GivesUpAfterFiveRefusals) {
    serverAnswers(1, 0);
    AssetsLayer* bar = attachBar(0, 0);
    for (int round = 0; round < 6; ++round) {
        // A toast still on show would make the next one be dropped, so it is cleared before every
        // round.
        TextFloatLabelLayer::getInstance()->hide();
        // Power and time go back to zero, so that every round gives the bar a reason to ask again.
        player().setPower(0);
        player().setRecoverTime(0);
        bar->updatePower(1);
        finishExchanges();
    }
    // Six rounds but five requests: the sixth does not ask.
    EXPECT_EQ(peer.asked().size(), 5u);
    EXPECT_EQ(textOf("toastLab"), StringInfo::getInstance()->getString("network_checkoutFail"));
    const int left = player().getRecoverTime();
    wait(3);
    // The countdown has stopped too, as three seconds take nothing off.
    EXPECT_EQ(player().getRecoverTime(), left);
}

TEST_F(AssetsLayerTest, OpensOneShopBelowItself) {
    const AssetsLayer* bar = attachBar(5, 0);
    press("m_addDiamondBtn");
    press("m_goldFrameImg");
    std::vector<int> shopOrders;
    for (const auto& child : scene().getChildren()) {
        if (dynamic_cast<ShopLayer*>(child.get())) shopOrders.push_back(child->getLocalZ());
    }
    // Two buttons were pressed, but the list holds a single shop, five orders below the bar, which
    // thus stays on top of it.
    EXPECT_EQ(shopOrders, std::vector{bar->getLocalZ() - 5});
}
