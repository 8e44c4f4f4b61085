// The match against a referee that the test plays: it hands replies to the controller and reads the real link.

#include "PvpMatchingPay_Ack.pb.h"
#include "engine/core/MainThread.h"
#include "model/Player.h"
#include "network/HttpHelper.h"
#include "network/pvp/SrvGame.h"
#include "network/pvp/XClinet.h"
#include "tests/Classes/view/battle/BattleFixture.h"
#include "tests/support/RaceSocket.h"
#include "tests/support/ScriptedPeer.h"
#include "view/battle/control/PvpEvents.h"
#include "view/battle/hud/PvpLayer.h"
#include "view/home/pvp/PVP_signupLayer.h"
#include "view/home/shell/HomeScene.h"

namespace {

using testing::HasSubstr;
namespace command = pvp::command;
using Values = std::map<std::string, std::string>;

// Plays both servers for a single client: a scripted game server for the fee and a raw socket for
// the referee. What the referee says goes straight into the controller through reply(), whereas
// what the game says is read from the real link, so sending is tested down to the bytes.
class PvpMatch : public BattleFixture {
protected:
    PvpMatch() {
        // Both addresses must be in place before startPvpConnect(), which opens the link that
        // accept() then picks up.
        SrvGame::setServerAddress("127.0.0.1", listener.port());
        HttpHelper::setServerAddress(gameServer.address());
        player().setUserName("ada");
        // Keeps the home scene from asking the game server for what a first visit needs, or for power.
        player().setHomeSceneCounter(5);
        player().setPower(100);
        EXPECT_TRUE(battle().startPvpConnect({}));
        referee.emplace(listener.accept());
    }

    // The defaults make a success reply without any data. The body lives on this stack frame, so
    // it is valid only during the call.
    static void reply(int id, const char* section = "ErrorCode", const Values& values = {{"code", "0"}}) {
        LevelManage body;
        Levels* data = body.add(section);
        for (const auto& [key, value] : values) data->insert(key, value);
        battle().pvpProtocolAck(id, &body);
    }

    /// The next message of that command that the game has sent.
    server::Message sent(int id) {
        for (;;) {
            // Messages with another command are read and thrown away, so calls have to follow the
            // order of sending. If nothing more arrives, value() throws and the test fails.
            if (server::Message message = referee->read().value(); message.command == id) return message;
        }
    }

    /// The overlay alone is stepped from here on, so that nothing else scores.
    PvpLayer& startRace() {
        useShippedCourses();
        // Replaces the request for a battle's start or end by a callable that accepts any
        // arguments, posts the verdict event and reports success.
        battle().startFighting({}, [](auto...) { return engine::Events::post(pvpevent::kVerdict), true; });
        openBattle();
        battleScene().unschedule("update1");
        // Ends the countdown at once, so the race clock starts with the first stepped frame.
        engine::Events::post(pvpevent::kGoEnd);
        battle().setAddScore(0.5f);
        battle().setResultTotal(0);
        battle().setResultScore(1000);
        return *battleScene().getPvpLayer();
    }

    static void hearLinkLost() {
        waitUntil([] {
            // The news of the lost link is handled on the main thread, so the pending work must
            // run here or the wait would not end.
            engine::MainThread::runPending();
            return !SrvGame::getInstance()->isLinkOpen();
        });
    }

    static void raceFor(PvpLayer& overlay, int frames) {
        // The clock counts calls, not the time passed in: 60 calls make one second.
        for (int i = 0; i < frames; ++i) overlay.sendBattleData(0);
    }

    engine::Node* shown(const char* name, engine::Node* below = nullptr) {
        if (!below) below = &scene();
        // A hidden node hides everything below it, so the search stops here even if a child by
        // that name is itself visible.
        if (!below->isVisible()) return nullptr;
        if (below->getName() == name) return below;
        for (const auto& child : below->getChildren()) {
            if (engine::Node* found = shown(name, child)) return found;
        }
        return nullptr;
    }

    /// On the sign-up screen: the referee accepts the account, and the game server gives this reply to the fee.
    void payFee(int replyType, int payType) {
        protodoc::PvpMatchingPay_Ack ack;
        ack.set_msgtype(replyType);
        ack.set_paytype(payType);
        // The answer is laid ready before the tap, since the acceptance below sets off the
        // request. The partial form is used because required fields may be left unset.
        gameServer.answer("PvpMatchingPay", {.body = ack.SerializePartialAsString()});
        tap(shown("m_goldSignupBtn"));
        reply(command::kAccountAck);
        wait(0.6f);
        finishExchanges();
        step();
    }

    ScriptedPeer gameServer;
    RaceSocket listener = RaceSocket::listening();
    // Empty until the first link is accepted, and replaced whenever a test starts another match.
    std::optional<RaceSocket> referee;
};

TEST_F(PvpMatch, RepliesWithAnErrorOrWithoutTheirDataDoNothing) {
    EXPECT_EQ(valueOf(sent(command::kAccount), "acount"), "ada");
    const int& accepted = countEvents(pvpevent::kAccountAccepted);
    const int& confirmed = countEvents(pvpevent::kPaymentConfirmed);
    reply(command::kAccountAck, "ErrorCode", {{"code", "3"}});
    // Code 0 alone is not a confirmation: the payment section is absent.
    reply(command::kPaidAck);
    battle().pvpProtocolAck(command::kPaidAck, nullptr);
    EXPECT_EQ(accepted + confirmed, 0);
    EXPECT_THAT(logged(), HasSubstr("levelManage is Null !!!"));

    reply(command::kPaidAck, "Pvp_Pay_Confirm", {{"confirm", "false"}});
    EXPECT_EQ(confirmed, 0);
    EXPECT_FALSE(battle().getIsPvpRunning());
    // The link closes with a delay, so the referee is asked after it has passed.
    wait(0.6f);
    EXPECT_FALSE(referee->read()) << "the link is closed";
}

TEST_F(PvpMatch, AMatchThatStartsRightAfterAStopKeepsItsLink) {
    battle().stopPvp();
    ASSERT_TRUE(battle().startPvpConnect({}));
    // Long enough for the delayed closing of the first match to come due; it must not hit the new
    // link.
    wait(1);
    EXPECT_TRUE(SrvGame::getInstance()->isLinkOpen());
}

TEST_F(PvpMatch, BackOnTheSignUpScreenStopsAnUnansweredMatch) {
    scene().addChild(PVP_signupLayer::create());
    reply(command::kAccountAck);
    // Leaves in the moment between the accepted account and the request for the fee.
    tap(shown("m_backButtonBtn"));
    EXPECT_FALSE(battle().getIsPvpRunning());
    wait(1);
    finishExchanges();
    EXPECT_TRUE(gameServer.asked().empty()) << "no fee for a match that was left";
}

TEST_F(PvpMatch, OnlyAFeePaidInCoinsOrDiamondsIsReportedToTheReferee) {
    scene().addChild(PVP_signupLayer::create());
    // A good reply with an unknown means of payment, then two refusals with valid ones. Each must
    // end the match by itself.
    for (const auto& [replyType, payType] : {std::pair<int, int>{0, 101}, {1, asset::kCoin}, {22, asset::kDiamond}}) {
        payFee(replyType, payType);
        EXPECT_FALSE(battle().getIsPvpRunning()) << replyType;
        wait(1);
    }
    payFee(110, asset::kCoin);
    ASSERT_EQ(gameServer.asked().size(), 4u);
    // The constructor took the first link; the three later sign-ups opened one each. Reading goes
    // on with the last, where the paid fee belongs.
    for (int link = 0; link < 3; ++link) referee.emplace(listener.accept());
    const server::Message paid = sent(command::kPaid);
    EXPECT_EQ(valueOf(paid, "type") + " " + valueOf(paid, "count"), "2 0");
}

TEST_F(PvpMatch, AFeePaidAfterTheLinkWentIsNotReported) {
    scene().addChild(PVP_signupLayer::create());
    protodoc::PvpMatchingPay_Ack ack;
    ack.set_msgtype(0);
    ack.set_paytype(asset::kCoin);
    // Held back until release(), so that the link can be lost while the payment is on its way.
    gameServer.answer("PvpMatchingPay", {.body = ack.SerializePartialAsString(), .held = true});
    tap(shown("m_goldSignupBtn"));
    reply(command::kAccountAck);
    wait(0.6f);
    referee->hangUp();
    hearLinkLost();
    wait(1);
    gameServer.release();
    finishExchanges();
    step();
    EXPECT_EQ(gameServer.asked().size(), 1u);
    EXPECT_EQ(messageBoxes(), "") << "nothing is sent over the closed link";
}

TEST_F(PvpMatch, AVerdictThatIsNeitherWinNorLossLeavesTheWaitingScreenUp) {
    startRace();
    battle().pvpGameOver();
    reply(command::kVerdict, "Pvp_End", {{"win", "3"}});
    wait(4);
    // After 4 s the button does nothing yet; after 5.5 s it closes the screen and ends the match.
    tap(shown("m_continueBtn"));
    EXPECT_TRUE(shown("m_countdownLab"));
    wait(1.5f);
    tap(shown("m_continueBtn"));
    EXPECT_FALSE(shown("m_player1InfoPal"));
    EXPECT_FALSE(battle().getIsPvpRunning());
}

TEST_F(PvpMatch, TheOverlayReportsEachSecondWithAScoreAndEndsTheRaceOnThe61st) {
    PvpLayer& overlay = startRace();
    // The first second has no score and must send nothing; the first report read below therefore
    // shows 1000.
    battle().setResultScore(0);
    raceFor(overlay, 60);
    EXPECT_EQ(battle().getPvpCount(), 1);
    battle().setResultScore(1000);
    battle().setCurrentHeight(960);
    const int before = SrvGame::getInstance()->getClinetHand()->getTraffic().sent;
    // 60 + 3599 is 3659 frames, one short of 61 × 60, so the race is still open.
    raceFor(overlay, 3599);
    EXPECT_EQ(battle().getEndType(), pvpend::kNone);
    raceFor(overlay, 1);
    EXPECT_EQ(battle().getEndType(), pvpend::kTimeUp);
    EXPECT_EQ(battle().getPvpCount(), 60);
    // Seconds 2 to 60 send 59 reports; the 61st ends the race and sends none.
    EXPECT_EQ(SrvGame::getInstance()->getClinetHand()->getTraffic().sent - before, 59);

    const server::Message first = sent(command::kReport);
    EXPECT_EQ(valueOf(first, "score"), "1000.000000");
    EXPECT_FLOAT_EQ(std::stof(valueOf(first, "height")), 960 + battle().getHeroPosition().y);
}

TEST_F(PvpMatch, ABattleEndAroundTheLocalTimeOverReportsTheTotalOnceAndGetsItsVerdict) {
    PvpLayer& overlay = startRace();
    // Stops one frame before the local end, so that the referee's end, its verdict and the clock
    // all meet within a frame.
    raceFor(overlay, 3659);
    reply(command::kBattleEnd, "Pvp_Battle_End", {{"battleEnd", "0"}});
    reply(command::kVerdict, "Pvp_End", {{"win", "1"}, {"height", "5"}, {"score", "2000"}, {"meter", "nan"}});
    raceFor(overlay, 1);
    step();
    // Holding the scene keeps its address from being used again, so the comparison below really
    // proves that no second home was opened.
    const engine::RefPtr<engine::Scene> home = &scene();
    ASSERT_FALSE(BattleScene::running());

    wait(0.6f);
    EXPECT_EQ(&scene(), home.get());
    // 1000 × 1.5, with the bonus applied once although two sources ended the race.
    EXPECT_EQ(valueOf(sent(command::kResult), "score"), "1500.000000");
    EXPECT_EQ(battle().getEndType(), pvpend::kReported);
    EXPECT_EQ(battle().getEnemyScore(), 2000);
    // The meter came as nan and has to turn into 0.
    EXPECT_EQ(battle().getEnemyH(), 0);
    EXPECT_TRUE(shown("loseIconImg"));
    EXPECT_FALSE(battle().getIsPvpRunning());
}

TEST_F(PvpMatch, ABattleEndForAMatchLostInTheBackgroundIsDropped) {
    startRace();
    reply(command::kBattleEnd, "Pvp_Battle_End", {{"battleEnd", "0"}});
    // No frame runs after the reply, so the end of the battle is still pending when the link is
    // given up.
    application().enterBackground();
    application().enterForeground();
    wait(0.6f);
    const auto* home = dynamic_cast<HomeScene*>(&scene());
    ASSERT_TRUE(home);
    EXPECT_EQ(home->getHomeType(), HomeType::kPlain);
    EXPECT_EQ(messageBoxes(), "") << "no result is sent over the closed link";
}

TEST_F(PvpMatch, ADeathIsReportedOnceAndScoresNothing) {
    startRace();
    battle().gameOver();
    battle().gameOver();
    reply(command::kBattleEnd, "Pvp_Battle_End", {{"battleEnd", "1"}});
    wait(0.6f);
    sent(command::kDeath);
    // Read directly, not through sent(), which would skip a second report of the death.
    const server::Message next = referee->read().value();
    EXPECT_EQ(next.command, command::kResult);
    EXPECT_EQ(valueOf(next, "score"), "0.000000");
}

TEST_F(PvpMatch, ADeathWithoutARefereeLeavesTheEndToTheClock) {
    PvpLayer& overlay = startRace();
    battle().gameOver();
    referee->hangUp();
    hearLinkLost();
    // Without a referee the death settles nothing: the battle runs on to its last frame, and the
    // clock then replaces kDied by kTimeUp.
    raceFor(overlay, 3659);
    step();
    EXPECT_TRUE(BattleScene::running());
    EXPECT_EQ(battle().getEndType(), pvpend::kDied);

    raceFor(overlay, 1);
    step();
    EXPECT_EQ(battle().getEndType(), pvpend::kTimeUp);
    EXPECT_TRUE(shown("m_countdownLab"));
    EXPECT_EQ(messageBoxes(), "");
}

TEST_F(PvpMatch, ALinkLostBetweenTheOpponentAndTheGoLeavesForHomeWithoutAToast) {
    reply(command::kOpponent, "Pvp_Enemy_Info", {{"name", "Bramble"}, {"iconType", "10002"}, {"level", "3"}});
    referee->hangUp();
    hearLinkLost();
    // The opponent is known but the race has not begun, so the way out is the plain home screen.
    wait(1);
    const auto* home = dynamic_cast<HomeScene*>(&scene());
    ASSERT_TRUE(home);
    EXPECT_EQ(home->getHomeType(), HomeType::kPlain);
    EXPECT_FALSE(shown("toastLab"));
}

TEST_F(PvpMatch, TheRivalsMarkerGlidesAndGivesWayToTheIndicators) {
    PvpLayer& overlay = startRace();
    const auto glide = [&](int frames) {
        for (int i = 0; i < frames; ++i) overlay.updatePvpPos(0);
    };
    reply(command::kRivalReport, "Pvp_Player_Package", {{"height", "600"}, {"score", "1"}, {"meter", "6"}});
    glide(30);
    ASSERT_TRUE(shown("rivalMarker"));
    // Halfway to the reported 600 after 30 frames, which is 10 px a frame.
    EXPECT_FLOAT_EQ(shown("rivalMarker")->getPositionY(), 300);

    // 97 frames make 970 at that pace: the marker has passed 600 and left the screen at the top.
    glide(67);
    EXPECT_TRUE(shown("rivalAbove")) << "without news it drifts on";
    EXPECT_FALSE(shown("rivalMarker"));
    battle().setCurrentHeight(1000);
    // The hero's own height now exceeds the rival's, and a single frame is enough to switch the
    // indicator.
    glide(1);
    EXPECT_TRUE(shown("rivalBelow"));
    EXPECT_FALSE(shown("rivalAbove") || shown("rivalMarker"));
}

}  // namespace
