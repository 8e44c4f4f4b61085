/*
 * Drives the title scene and the layers around it through a scripted server: a test queues
 * answers, opens the scene with stored credentials, lets time pass, presses widgets by name, then
 * checks the requests sent and what is shown. An answer has to be queued before the step that
 * sends its request. The logo ends between 1.4 and 1.7 seconds after opening, and the stored login
 * is sent only then, so most waits here are chosen around that moment. The credential rules are
 * also checked on their own, without a scene.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/Audio.h"
#include "engine/skeleton/SkeletonData.h"
#include "tests/Classes/view/home/shell/ShellTest.h"
#include "util/Sounds.h"
#include "view/battle/BattleScene.h"
#include "view/home/shell/HomeScene.h"
#include "view/login/C_guideOperateLayer.h"
#include "view/login/CreateRoleLayer.h"
#include "view/login/Credentials.h"
#include "view/login/EnterLayer.h"
#include "view/login/LoadingLayer.h"
#include "view/login/LoginLayer.h"
#include "view/login/LoginScene.h"
#include "view/login/RankLastWeekLayer.h"

using namespace engine;

namespace {

class LoginScreensTest : public ShellTest {
protected:
    // The credentials are stored before the scene is created, so that it finds them however early
    // it reads them. With the default "0" for both, the login panel opens after the logo.
    void openTitle(const std::string& storedName = "0", const std::string& storedPassword = "0") {
        player().setUsernameLocal(storedName);
        player().setPasswordLocal(storedPassword);
        enter(LoginScene::create());
    }

    /// From the title screen to the answer to the request for last week's ranking.
    void startFirstVisitOfWeek(ScriptedPeer::Answer ranking) {
        // The token and names are set by hand because no login answer is scripted. A week login of
        // 1 makes the enter button ask for the ranking before going home.
        peer.answer("LastRanklist", std::move(ranking));
        openTitle("somebody", "secret1");
        wait(2);
        settle();
        player().setToken("t");
        player().setUserName("me");
        player().setNickname("Me");
        player().setIsWeekLogin(1);
        press("m_enterBtn");
        wait(0.5f);
        settle();
        EXPECT_EQ(requests("LastRanklist").size(), 1u);
    }

    bool isHome() { return dynamic_cast<HomeScene*>(&scene()) != nullptr; }
};

TEST(Credentials, AreCheckedForLengthThenForCharacters) {
    // The accepted cases sit on the limits: names of 3 and 20 characters, passwords of 6 and 15.
    // "a-c" with the five-character password breaks both rules and must report the length; with a
    // valid password the same name reports its hyphen.
    const std::pair<Credentials, const char*> cases[] = {
        {{"abc", "123456"}, nullptr},
        {{"A.b@c_01234567890123", "fifteen letters"}, nullptr},
        {{"ab", "123456"}, "account_sizeError"},
        {{std::string(21, 'a'), "123456"}, "account_sizeError"},
        {{"a-c", "12345"}, "account_sizeError"},
        {{"abc", std::string(16, '1')}, "account_sizeError"},
        {{"a-c", "123456"}, "account_error"},
    };
    // EXPECT_STREQ takes two null pointers as equal, so nullptr in the table means no fault.
    for (const auto& [credentials, fault] : cases) EXPECT_STREQ(credentials.findFault(), fault) << credentials.userName;
}

TEST_F(LoginScreensTest, StoredCredentialsAreSentAfterTheLogo) {
    openTitle("somebody", "secret1");
    wait(1.4f);
    EXPECT_TRUE(shown("m_logoImg"));
    EXPECT_THAT(requests("UserLogin"), testing::IsEmpty());
    wait(0.3f);
    EXPECT_FALSE(shown("m_logoImg"));
    EXPECT_THAT(requests("UserLogin"),
                testing::ElementsAre(encode("UserLogin_Req", "username: 'somebody' password: 'secret1'")));
    EXPECT_EQ(count<LoginLayer>(), 0);
}

TEST_F(LoginScreensTest, RefusedStoredCredentialsOpenThePanel) {
    // A msgtype of 1 is a refusal. The panel then opens with the stored name already filled in.
    peer.reply("UserLogin", "msgtype: 1 msginfo: 'No'");
    openTitle("somebody", "secret1");
    wait(1.7f);
    settle();
    EXPECT_EQ(textOf("m_userName"), "somebody");
}

TEST_F(LoginScreensTest, ALoginWithoutAnAnswerLeavesTheTitleWaitingAndTheEnterButtonSendsItAgain) {
    // A status of 500 with an empty body counts as no answer, unlike a refusal, so the panel must
    // stay closed even after the wait is given up.
    peer.answer("UserLogin", {.body = "", .status = 500});
    openTitle("somebody", "secret1");
    wait(1.7f);
    settle();
    ASSERT_EQ(requests("UserLogin").size(), 1u);
    wait(kPastAGiveUp);
    EXPECT_EQ(count<LoginLayer>(), 0);
    EXPECT_TRUE(player().getToken().empty());

    // The token is still empty, so the button has to repeat the login instead of entering the
    // game.
    press("m_enterBtn");
    const std::vector<std::string> sent = requests("UserLogin");
    ASSERT_EQ(sent.size(), 2u) << "the enter button logs in again";
    EXPECT_EQ(sent[1], sent[0]) << "with the same stored credentials";
    EXPECT_TRUE(shown("m_enterBtn")) << "and does not start the preloading";
    EXPECT_EQ(count<LoginLayer>(), 0);
}

TEST_F(LoginScreensTest, ThePanelHidesTheStartButtonInEveryWindow) {
    // Takes the node's own rectangle from its origin to its content size into world coordinates,
    // so that nodes under different parents can be compared.
    const auto worldRect = [](const Node* node) {
        return node->toWorldTransform().apply(Rect::of(node->getContentSize()));
    };
    for (const float height : {960.f, 1400.f}) {
        director().setDesignSize({640, height}, Fit::kShowAll);
        openTitle();
        wait(2);
        const Rect panel = worldRect(shown("m_loginButton")->getParent());
        const Rect start = worldRect(shown("m_enterBtn"));
        // Both rectangles are upright, so holding the lower left and upper right corners means
        // holding the whole button.
        EXPECT_TRUE(panel.contains({start.x, start.y}) && panel.contains({start.right(), start.top()}))
            << "in a window " << height << " high";
    }
    director().setDesignSize({640, 960}, Fit::kShowAll);
}

TEST_F(LoginScreensTest, TheLoginButtonClicksAtEveryEventOfATouchAndOnceMoreAtItsRelease) {
    openTitle();
    wait(2);
    // Without a sound card every effect that is played still takes the next id.
    const auto effectsDuring = [](const std::function<void()>& touch) {
        // Ids are consecutive, so the gap between two probe sounds counts what was played between
        // them. If the first probe gets 7 and the touch plays three effects, the second gets 11,
        // and 11 - 7 - 1 = 3.
        const Audio::SoundId before = Audio::playEffect(sound::kButtonClick);
        touch();
        return Audio::playEffect(sound::kButtonClick) - before - 1;
    };
    Widget* button = shown("m_loginButton");
    const Vec2 centre = button->getWorldPosition();
    // A tap is a press and a release, two events, plus the click for the release inside: 3. Two
    // moves in between make it 5, and ending outside the button loses the extra click: 4.
    EXPECT_EQ(effectsDuring([&] { tap(button); }), 3u);
    EXPECT_EQ(effectsDuring([&] { drag(centre, centre + Vec2(4, 0), 2); }), 5u);
    EXPECT_EQ(effectsDuring([&] { drag(centre, centre + Vec2(0, 400), 2); }), 4u) << "no release inside";
}

TEST_F(LoginScreensTest, AnEarlyPressAndTheLogoOpenOnePanelBetweenThem) {
    // The name has a valid length but contains a space, so it fails the check and is not sent.
    // Both the early press and the end of the logo then have reason to open the panel, and only
    // one may appear.
    openTitle("bad name", "secret1");
    press("m_enterBtn");
    wait(2);
    EXPECT_EQ(count<LoginLayer>(), 1);
    EXPECT_THAT(requests("UserLogin"), testing::IsEmpty());
}

TEST_F(LoginScreensTest, TheEnterButtonCanBeGivenSparkles) {
    openTitle();
    const size_t parts = shown("m_enterBtn")->getChildren().size();
    // The enter layer has to be the scene's first child; the cast to a reference throws if it is
    // not.
    dynamic_cast<EnterLayer&>(*scene().getChildren().front()).loadSpine();
    step();
    EXPECT_EQ(shown("m_enterBtn")->getChildren().size(), parts + 1);
    EXPECT_EQ(reportedMissing(), "");
}

TEST_F(LoginScreensTest, TheWeeksFirstVisitShowsLastWeeksRanking) {
    // The third user name differs from the player's only in case. It must not get the player's
    // frame, so names are compared exactly.
    startFirstVisitOfWeek({.body = encode("LastRanklist_Ack", R"(
        friendlist {username: "a" nickname: "Tansy" lswkscore: 182400}
        friendlist {username: "me" nickname: "Me" lswkscore: 96120}
        friendlist {username: "ME" nickname: "Clover" lswkscore: 40310}
        friendlist {username: "c" nickname: "Bramble" lswkscore: 7})")});
    wait(0.5f);
    shot("last-week");
    const auto* list = shown<ListView>("m_lastWeekRankListLvp");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->countItems(), 4);
    for (int i = 0; i < 4; ++i) {
        Widget* row = list->getItem(i);
        // Only the fourth row shows its place as text; the first three keep that label hidden.
        EXPECT_EQ(row->find("listOrderLabA")->isVisible(), i == 3);
        EXPECT_EQ(row->find<Image>("rankListFrameBgImg")->getPictureName() == "UI_listFrame_02.png", i == 1);
    }
    EXPECT_EQ(list->getItem(3)->find<TextWidget>("listOrderLabA")->getText(), "4");
    press("m_continueBtn");
    step();
    EXPECT_TRUE(isHome());
}

TEST_F(LoginScreensTest, LeavingTheTitleEndsItsSoundsAndForgetsUnshownSkeletonsAndTheHomeHasMusic) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::open());
    openTitle("somebody", "secret1");
    wait(2);
    settle();
    player().setToken("t");
    player().setNickname("Me");
    // The returned pointer is dropped at once, so the skeleton lives on only if something else
    // holds it. Leaving the title must release that hold.
    const std::weak_ptr<const SkeletonData> unshown = SkeletonData::load("useitem");
    // A looping effect would not end by itself, so silence on the channels afterwards proves that
    // leaving stopped it.
    Audio::playEffect(sound::kButtonClick, true);
    press("m_enterBtn");
    wait(0.5f);
    settle();
    ASSERT_TRUE(isHome());
    EXPECT_TRUE(unshown.expired());
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Audio::currentMusic(), sound::kMusicHome);
}

TEST_F(LoginScreensTest, ARefusedRankingLeadsHome) {
    startFirstVisitOfWeek({.body = encode("LastRanklist_Ack", "msgtype: 1")});
    EXPECT_TRUE(isHome());
}

TEST_F(LoginScreensTest, ALostRankingLeadsHomeWhenTheWaitIsOver) {
    // Unlike a refusal, which leads home at once, a missing answer keeps the player waiting: two
    // seconds later the title is still there.
    startFirstVisitOfWeek({.body = "", .status = 500});
    wait(2);
    EXPECT_FALSE(isHome());
    EXPECT_TRUE(stepUntil([this] { return isHome(); }));
}

TEST_F(LoginScreensTest, ANicknameIsOneToTwelveWideAndNeedsNoTableOfNames) {
    // An empty table leaves no name to suggest, and the field has to start empty. The failed
    // answer creates no role, so the layer stays open for the later presses.
    writeResource("NICKNAME_INFO.json", "{}");
    peer.answer("CreateRole", {.body = "", .status = 500});
    scene().addChild(CreateRoleLayer::create());
    wait(1);
    EXPECT_EQ(textOf("m_messageTf"), "");
    // A Chinese character counts as two, so seven are 14 wide and refused, while six are exactly
    // 12 and accepted.
    const std::pair<const char*, bool> cases[] = {{"", false}, {"一二三四五六七", false}, {"一二三四五六", true}};
    for (const auto& [nickname, sent] : cases) {
        press("m_messageTf");
        shown<TextField>("m_messageTf")->setText(nickname);
        press("m_ensureBtn");
        // The bool is compared as a count, 0 or 1, which works because the only accepted name
        // comes last.
        EXPECT_EQ(requests("CreateRole").size(), sent) << nickname;
        EXPECT_EQ(shown("m_tipsLab") == nullptr, sent) << nickname;
    }
    // The field still holds the accepted name, so confirming with Enter sends a second request.
    press("m_messageTf");
    director().pressEditKey(EditKey::kEnter);
    EXPECT_EQ(requests("CreateRole").size(), 2u) << "Enter in the field confirms as the button does";
}

TEST_F(LoginScreensTest, TheControlPanelStartsTheBattleOnlyAfterAChoice) {
    scene().addChild(C_guideOperateLayer::create());
    wait(1);
    // No mode has been chosen yet, so the button must leave the panel open.
    press("m_getBtn");
    EXPECT_EQ(count<C_guideOperateLayer>(), 1);
    wait(4);
    press("m_mode2Btn");
    EXPECT_EQ(player().getPlaymode(), play_mode::kFinger);
    press("m_mode1Btn");
    EXPECT_EQ(player().getPlaymode(), play_mode::kTilt);
    shot("control-panel");
    press("m_getBtn");
    step();
    EXPECT_NE(BattleScene::running(), nullptr);
}

TEST_F(LoginScreensTest, TheLoadingOverlayAlwaysHasOneMonsterAndATip) {
    LoadingLayer* overlay = LoadingLayer::getInstance();
    overlay->loadScene(&scene());
    // Attaching the overlay to a scene must not block touches; only showing it does, until the
    // closing event arrives.
    EXPECT_TRUE(touchesGetThrough());
    // Showing it again without closing must replace the monster, not add a second one. The many
    // rounds also give an empty tip a chance to turn up.
    for (int i = 0; i < 100; ++i) {
        overlay->show();
        ASSERT_EQ(shown("m_loadPictureImg")->getChildren().size(), 1u);
        ASSERT_NE(textOf("m_loadingTipLab"), "");
    }
    EXPECT_FALSE(touchesGetThrough());
    EXPECT_EQ(reportedMissing(), "");
    shot("loading");
    Events::post("Control_loadingClose");
    EXPECT_TRUE(touchesGetThrough());
}

}  // namespace
