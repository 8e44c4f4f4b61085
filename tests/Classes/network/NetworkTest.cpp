// The hub when replies are late, damaged, missing or full of notices.

#include "engine/platform/Files.h"
#include "engine/scene/Sprite.h"
#include "tests/Classes/network/HubTest.h"
#include "view/home/common/TextFloatLabelLayer.h"

using namespace std::string_literals;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// Long enough for the wait layer to give up: after a wait() of this length the tests expect it
// gone.
constexpr float kPastGiveUp = 10.5f;

class NetworkTest : public HubTest {
protected:
    // Each call goes out under the one key SellCard, so a later call replaces the closure of an
    // earlier one that is still under way.
    void sellCard(AckUIHandler closure) { hub().do_SellCard_Req("1", std::move(closure)); }
    static bool toastIsShown() { return TextFloatLabelLayer::getInstance()->isShow(); }
};

// Being applied and being a success are separate. Coin 777 means that the reply left the model
// alone, 5 that it was written. The row "-12:0|-2:1" is written and still fails, because the -12
// that fails by itself also fails inside a list, while "-2:1|-10:2" passes. A reply without a
// msgtype counts as a success.
TEST_F(NetworkTest, TheClosureSeesTheReplyAppliedAndOneTestOfSuccess) {
    struct Case {
        const char* reply;
        bool succeeds;
        int coin;
    };
    const Case cases[] = {
        {"", true, 5},
        {"msgtype: -4", true, 5},
        {"msgtype: -51", false, 777},
        {"msgtype: -12", false, 777},
        {"msgtype: -100 msginfo: '-12:0|-2:1'", false, 5},
        {"msgtype: -100 msginfo: '-2:1|-10:2'", true, 5},
        {"msgtype: 1 msginfo: 'No.'", false, 777},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.reply);
        // Without this, the 5 written by one case would still be there in the next and hide a
        // reply that was not applied.
        makeModelStale();
        peer.reply("SellCard", "coin: 5 "s + expected.reply);
        int calls = 0;
        sellCard([&](const AckInfo& ack) {
            ++calls;
            EXPECT_EQ(ack.succeeded(), expected.succeeds);
            EXPECT_EQ(Player::getInstance()->getCoin(), expected.coin);
        });
        // The closure holds references to calls and expected, so the exchange has to end within
        // this turn of the loop.
        finishExchanges();
        EXPECT_EQ(calls, 1);
    }
    EXPECT_TRUE(toastIsShown());
}

// The three answers fail at different depths: an HTTP error status, a body that breaks off, and a
// complete body that is no message. The first two are logged by the HTTP helper, the last by the
// network layer.
TEST_F(NetworkTest, AFailedExchangeChangesNothingAndTheWaitLayerGivesUp) {
    const std::pair<ScriptedPeer::Answer, const char*> cases[] = {
        {{.status = 500}, "[HttpHelper] error buffer: HTTP status 500"},
        {{.body = encode("SellCard_Ack", "coin: 5"), .cut = true}, "[HttpHelper] response failed"},
        {{.body = "<html>"}, "[Network]ERR:unknown protodoc message:[<html>]"},
    };
    for (const auto& [reply, line] : cases) {
        SCOPED_TRACE(line);
        // A toast left over from the case before would satisfy the check at the end of this one.
        TextFloatLabelLayer::getInstance()->hide();
        peer.answer("SellCard", reply);
        sellCard(recordAck());
        finishExchanges();
        EXPECT_THAT(logged(), HasSubstr(line));
        // The failed exchange is over, yet the wait layer stays up; it goes only with the time
        // that passes next.
        EXPECT_TRUE(isWaiting());

        wait(kPastGiveUp);
        EXPECT_FALSE(isWaiting());
        EXPECT_TRUE(toastIsShown());
        EXPECT_THAT(acks, IsEmpty());
        // An empty snapshot means that every value is still the stale one.
        EXPECT_EQ(modelChanges(), Snapshot{});
    }
}

// The wait layer goes by timeout first and the reply comes second. The reply must still reach the
// model and the closure, but must not take the wait layer down a second time.
TEST_F(NetworkTest, AReplyAfterTheGiveUpStillCountsAndLeavesTheWaitLayerSound) {
    peer.holdReply("SellCard", "coin: 5");
    sellCard(recordAck());
    wait(kPastGiveUp);
    ASSERT_FALSE(isWaiting());

    peer.release();
    finishExchanges();
    EXPECT_EQ(modelChanges(), snapshot("Coin=5"));
    EXPECT_EQ(acks.size(), 1u);

    // A fresh request shows whether the late reply upset the wait layer: it has to appear again
    // and go again with this exchange.
    sellCard(nullptr);
    EXPECT_TRUE(isWaiting());
    finishExchanges();
    EXPECT_FALSE(isWaiting());
}

TEST_F(NetworkTest, AClosedScreenMissesOnlyItsOwnWork) {
    peer.reply("SellCard", "coin: 5");
    const auto screen = engine::Node::create();
    engine::runningScene()->addChild(screen);
    sellCard(screen->whileOpen(recordAck()));
    // The screen leaves before the reply is handled. The closure wrapped by whileOpen() is then
    // skipped, while the coin is still written and the wait layer still closes.
    screen->removeFromParent();

    finishExchanges();
    EXPECT_THAT(acks, IsEmpty());
    EXPECT_EQ(modelChanges(), snapshot("Coin=5"));
    EXPECT_FALSE(isWaiting());
}

// One reply can arrive at once and the other is held, so the scene ends with an exchange in each
// state.
TEST_F(NetworkTest, TheEndOfASceneAbandonsItsExchanges) {
    peer.reply("SellCard", "coin: 5");
    peer.answer("BuyCoin", {.held = true});
    sellCard(recordAck());
    hub().do_BuyCoin_Req(1, recordAck());
    // Both requests must have reached the peer; otherwise the scene could end before they were
    // even sent.
    waitUntil([this] { return peer.asked().size() == 2; });

    Function::sceneEnd();
    peer.release();
    EXPECT_FALSE(isWaiting());
    hub().do_GetGuide_Req(recordAck());
    finishExchanges();

    // The one ack is that of GetGuide, asked after the end of the scene. SellCard's coin is not
    // written either, although its reply was not held.
    EXPECT_EQ(acks.size(), 1u);
    EXPECT_EQ(modelChanges(), Snapshot{});
    EXPECT_FALSE(isWaiting());
}

// The second closure takes the replies to both requests. At the first, calls is empty, so it only
// adds its name. At the second it sends a third request with a null closure, which replaces the
// closure while it runs, and then adds its name again. The third reply adds nothing, which leaves
// two names and three requests.
TEST_F(NetworkTest, TheNewestClosureOfAKeyTakesEveryReplyAndMayReplaceItself) {
    std::string calls;
    sellCard([&calls](const AckInfo&) { calls += "old "; });
    sellCard([&, name = "the second closure "s](const AckInfo&) {
        if (!calls.empty()) sellCard(nullptr);
        // Reading the captured name after sellCard(nullptr) needs the running closure to outlive
        // its own replacement.
        calls += name;
    });
    finishExchanges();
    EXPECT_EQ(calls, "the second closure the second closure ");
    EXPECT_EQ(peer.asked().size(), 3u);
    EXPECT_FALSE(isWaiting());
}

TEST_F(NetworkTest, ForgottenRequestsLeaveTheWaitLayerToOthers) {
    peer.reply("SetGuide", "msgtype: 3 msginfo: 'unread'");
    hub().do_SetGuide_Req();
    hub().do_RoleChange_Req(role::kSecond);
    // If the replies to the two forgotten requests come first, they must not have closed the wait
    // layer that this request still needs.
    hub().do_GetGuide_Req([this](const AckInfo&) { EXPECT_TRUE(isWaiting()); });
    finishExchanges();
    EXPECT_THAT(logged(), HasSubstr("[Network]ERR: no ackHandler for msg-SetGuide"));
    EXPECT_FALSE(toastIsShown());
}

// The test asks only for SellCard. The notice in its reply makes the game ask for MyRoles by
// itself, and RoleList comes from that second reply.
TEST_F(NetworkTest, ANoticeOfChangedRolesFetchesThem) {
    peer.reply("SellCard", "msgtype: -6 coin: 5");
    peer.reply("MyRoles", "myroles { id: 10002 level: -1 }");
    sellCard(recordAck());
    finishExchanges();
    EXPECT_EQ(acks.at(0).getMessageType(), notice::kRolesChanged);
    EXPECT_EQ(modelChanges(), snapshot("Coin=5; RoleList=(10002,-1)"));
    EXPECT_FALSE(isWaiting());
}

TEST_F(NetworkTest, ADamagedLoginReplyDoesNotLeakTheToken) {
    // The field's tag takes two bytes, its length one and the text ten. With the stray byte added
    // below, that makes the 14 bytes of the log line, which gives the size in place of the
    // contents.
    const std::string reply = encode("UserLogin_Ack", "token: 'top-secret'");
    hub().parseAckData("UserLogin", reply + "\xff");
    EXPECT_THAT(logged(), HasSubstr("unknown protodoc message:[14 bytes]"));
    // This one parses, with the token under a field number that nobody knows.
    hub().parseAckData("UserLogin", reply.substr(0, 1) + "\x7f" + reply.substr(2));
    // The replaced byte was the second of the tag. The wire type sits in the first, so the field
    // still parses as a string, but under another number.
    EXPECT_THAT(logged(), HasSubstr("login_ack<-"));
    EXPECT_THAT(logged(), Not(HasSubstr("top-secret")));
}

TEST_F(NetworkTest, EachDownloadKeepsItsOwnTarget) {
    peer.answer("picture", {.body = engine::Files::read("loadingIcon.png").value()});
    // The zero byte shows that a download is saved by its length and not as text that ends at the
    // first zero.
    peer.answer("text", {.body = "no\0picture"s});
    peer.answer("gone", {.status = 404});
    const auto frame = engine::Node::create();
    const auto spoiled = engine::Node::create();
    frame->setContentSize({30, 50});

    hub().getHttpImg(peer.url("picture"), frame);
    hub().getHttpImg(peer.url("text"), spoiled);
    // Nothing in the test keeps this target, so the picture may arrive when there is no node left
    // to take it.
    hub().getHttpImg(peer.url("picture"), engine::Node::create());
    hub().getHttpImgL(peer.url("text"), "first");
    hub().getHttpImgL(peer.url("gone"), "second");
    // No folder "first" exists, at most the file of that name from above, so this target cannot be
    // written.
    hub().getHttpImgL(peer.url("text"), "first/third");
    finishExchanges();

    ASSERT_EQ(frame->getChildren().size(), 1u);
    // The picture is fitted to the 30 by 50 of its frame, whatever its own size.
    EXPECT_NEAR(frame->getChildren()[0]->getBoundingBox().width, 30, 0.01);
    EXPECT_NEAR(frame->getChildren()[0]->getBoundingBox().height, 50, 0.01);
    EXPECT_THAT(spoiled->getChildren(), IsEmpty());
    EXPECT_EQ(engine::Files::read(engine::Files::writableFolder() + "first"), "no\0picture"s);
    EXPECT_FALSE(engine::Files::exists(engine::Files::writableFolder() + "second"));
    EXPECT_THAT(logged(), HasSubstr("cannot write first/third"));
}

}  // namespace
