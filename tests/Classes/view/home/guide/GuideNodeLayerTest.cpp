/*
 * Exercises the overlay that blocks the screen around one target and leads the player through the
 * tutorial. It takes its step from the player's guide id, so the id has to be set before it is
 * shown, and showing some steps also sends a SetGuide request with the progress. The target image
 * counts its own taps, while touchesGetThrough tells whether the rest of the screen is blocked.
 * The overlay changes the target's global z and hangs a hand on it, and both must be undone when
 * it goes.
 */
#include "view/home/guide/GuideNodeLayer.h"

#include "tests/Classes/view/home/shell/ShellTest.h"
#include "view/home/common/NetworkConnectLayer.h"
#include "view/home/guide/GuideSteps.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class GuideNodeLayerTest : public ShellTest {
protected:
    GuideNodeLayerTest() {
        // The same token stands in the bodies that stored builds, so the two must match for the
        // request comparisons to hold.
        player().setToken("t");
        target = scene().add(Image::create("tile.png"));
        target->setPosition(320, 480);
        target->setOnTap([this] { ++targetTaps; });
    }

    void showStep(int id) {
        player().setGuidID(id);
        GuideNodeLayer::show(target);
    }
    // Builds the encoded body that a SetGuide request for this id must have, ready to be compared
    // with what was sent.
    static std::string stored(int id) { return encode("SetGuide_Req", "token: 't' guide: " + std::to_string(id)); }

    // Not owned by the test: the scene holds it, so it must not be used once it has been removed
    // from its parent.
    Widget* target;
    int targetTaps = 0;
};

TEST_F(GuideNodeLayerTest, EveryStepBlocksAllButItsTargetAndOnlyTheWelcomeCannotBeSkipped) {
    for (const GuideStep& row : GuideStep::all()) {
        for (const int id : row.ids) {
            SCOPED_TRACE(id);
            showStep(id);
            // The loop never closes an overlay, so a count of one shows that each new step
            // replaces the one before.
            EXPECT_EQ(count<GuideNodeLayer>(), 1);
            EXPECT_EQ(shown("m_skipBtn") != nullptr, id != guide::kWelcome);
            EXPECT_FALSE(touchesGetThrough());
            // Reset just before the tap, so that earlier taps are not counted.
            targetTaps = 0;
            tap(target);
            EXPECT_EQ(targetTaps, 1);
        }
    }
    EXPECT_EQ(reportedMissing(), "");

    // Showing the finished step puts up no overlay, and the last one must be gone together with
    // its hand.
    showStep(guide::kFinished);
    EXPECT_TRUE(touchesGetThrough());
    EXPECT_EQ(target->getChildByTag(GuideNodeLayer::kHandTag), nullptr);
}

TEST_F(GuideNodeLayerTest, FifteenCheckpointsStoreTheProgress) {
    // The step shown, the id sent to the server and the id the player has afterwards. With {11,
    // 12, 12} both move on; with {40, 41, 40} the server is told 41 while the player stays at 40;
    // with {25, 25, 25} the step stores itself.
    struct Case {
        int shown, server, player;
    };
    const Case cases[] = {{11, 12, 12}, {18, 19, 19}, {25, 25, 25}, {33, 34, 34}, {40, 41, 40},
                          {43, 44, 43}, {52, 53, 53}, {55, 56, 55}, {59, 59, 59}, {61, 63, 61},
                          {71, 72, 72}, {74, 75, 74}, {79, 79, 79}, {82, 83, 82}, {89, 90, 90}};
    std::vector<std::string> expected;
    for (int id = guide::kThreeStarPicture; id <= guide::kFinished; ++id) {
        showStep(id);
        // Looks the id up by the shown member. An id that is not in the table must send nothing
        // and leave the player's id as it was.
        const Case* checkpoint = std::ranges::find(cases, id, &Case::shown);
        const bool stores = checkpoint != std::end(cases);
        if (stores) expected.push_back(stored(checkpoint->server));
        EXPECT_EQ(player().getGuidID(), stores ? checkpoint->player : id);
    }
    // The whole lists are compared in order, so a missing, doubled or misplaced request fails.
    EXPECT_EQ(requests("SetGuide"), expected);
}

TEST_F(GuideNodeLayerTest, APlayerWhoHasSummonedIsLedToTheSlotInstead) {
    showStep(guide::kGetBuddy);
    const std::string toSummon = textOf("guideWords");
    // The same step is shown twice; the old guide id alone makes the overlay choose other words.
    player().setOldGuideID(guide::kEquipBuddy);
    showStep(guide::kGetBuddy);
    EXPECT_NE(textOf("guideWords"), toSummon);
    EXPECT_EQ(reportedMissing(), "");
}

TEST_F(GuideNodeLayerTest, TheHintStaysInTheWindowAndOffATargetThatMoves) {
    constexpr float kCurrencyBarHeight = 80;
    showStep(guide::kOpenRoles);
    wait(1);
    // Moves the target up from 50 to 850 in steps of 40, with a frame after each move for the
    // overlay to follow.
    for (float y = 50; y < 880; y += 40) {
        target->setPositionY(y);
        step();
        const Rect hint = shown("guideHint")->getBoundingBox();
        EXPECT_FALSE(hint.intersects(target->getBoundingBox())) << y;
        EXPECT_GE(hint.y, 0) << y;
        const Node* skip = shown("m_skipBtn");
        const Rect skipArea = skip->toWorldTransform().apply(Rect::of(skip->getContentSize()));
        EXPECT_FALSE(skipArea.intersects(target->getBoundingBox())) << y;
        // In a window 960 high the top edge of the skip button may reach 880 at most.
        EXPECT_LE(skipArea.y + skipArea.height, windowSize().height - kCurrencyBarHeight) << y;
    }
}

TEST_F(GuideNodeLayerTest, AdvancingActsOnlyAtItsOwnStep) {
    showStep(guide::kTask2Open);
    // The current step is not in the list, so the call is refused and the overlay stays.
    EXPECT_FALSE(GuideNodeLayer::advanceFrom({guide::kOpenRoles}));
    EXPECT_NE(GuideNodeLayer::current(), nullptr);

    // The step may stand anywhere in the list; here the second entry matches.
    EXPECT_TRUE(GuideNodeLayer::advanceFrom({guide::kTask1Open, guide::kTask2Open}));
    EXPECT_EQ(player().getGuidID(), guide::kTask2Claim);
    EXPECT_EQ(target->getGlobalZ(), 0);
    EXPECT_EQ(target->getChildByTag(GuideNodeLayer::kHandTag), nullptr);
    EXPECT_TRUE(touchesGetThrough());
}

TEST_F(GuideNodeLayerTest, SkippingTwiceEndsTheTutorialOnceAndRestoresTheTarget) {
    target->setGlobalZ(3.7f);
    showStep(guide::kOpenRoles);
    press("m_skipBtn");
    press("m_skipBtn");
    // The skip takes effect after a short delay, so the id is unchanged at first. Both presses
    // fall into that delay and must lead to one request.
    EXPECT_EQ(player().getGuidID(), guide::kOpenRoles);
    wait(0.3f);
    EXPECT_THAT(requests("SetGuide"), ElementsAre(stored(guide::kFinished)));
    // The fraction is not kept: 3.7 comes back as 3.
    EXPECT_EQ(target->getGlobalZ(), 3);
    EXPECT_TRUE(touchesGetThrough());
}

TEST_F(GuideNodeLayerTest, ASkipOutlastsItsTargetAndTakesTheNextStepDown) {
    showStep(guide::kOpenRoles);
    press("m_skipBtn");
    // Everything here happens while the skip is still waiting: the step moves on, the target
    // disappears and a new overlay comes up on the floor. The skip must still end the tutorial and
    // take that new overlay down.
    GuideNodeLayer::advanceFrom({guide::kOpenRoles});
    target->removeFromParent();
    GuideNodeLayer::show(floor);
    wait(0.3f);
    EXPECT_EQ(player().getGuidID(), guide::kFinished);
    EXPECT_EQ(count<GuideNodeLayer>(), 0);
}

TEST_F(GuideNodeLayerTest, TheTargetCannotBePressedAgainWhileItsRequestWaits) {
    showStep(guide::kUpgradeRole1);
    // The connection layer takes the tap even though the overlay leaves its target open; once it
    // stops, the same tap gets through.
    NetworkConnectLayer::getInstance()->networkConnect();
    tap(target);
    EXPECT_EQ(targetTaps, 0);
    NetworkConnectLayer::getInstance()->networkConnectStop();
    tap(target);
    EXPECT_EQ(targetTaps, 1);
}

TEST_F(GuideNodeLayerTest, TheFailureHintHasNoSkipAndKeepsTheStep) {
    // The id is set without showing its step, so the failure hint is the only overlay.
    player().setGuidID(guide::kStage1Continue);
    GuideNodeLayer::showFailure(target);
    EXPECT_TRUE(shown("guideWords"));
    EXPECT_FALSE(shown("m_skipBtn"));
    EXPECT_EQ(player().getGuidID(), guide::kStage1Continue);
}

TEST_F(GuideNodeLayerTest, AHighlightGoesWithATouchInsideIt) {
    GuideNodeLayer* overlay = scene().add(GuideNodeLayer::create());
    overlay->setTouchMode(floor->getTouchMode());
    overlay->setGuideNode(target, false);
    EXPECT_FALSE(touchesGetThrough());
    tap(target);
    EXPECT_TRUE(touchesGetThrough());
}

TEST_F(GuideNodeLayerTest, AHandOnARectangleGoesWithATouchInsideIt) {
    GuideNodeLayer* overlay = scene().add(GuideNodeLayer::create());
    overlay->setTouchMode(floor->getTouchMode());
    overlay->setGuideNode2({100, 300, 80, 60});
    EXPECT_EQ(overlay->getGlobalZ(), 51);
    ASSERT_EQ(overlay->getChildren().size(), 1u);
    // The hand sits at the middle of the rectangle's bottom edge: 100 + 80 / 2 = 140, at height
    // 300.
    EXPECT_EQ(overlay->getChildren()[0]->getPosition(), Vec2(140, 300));
    // Before the tap below, which ends the overlay.
    const size_t parts = overlay->getChildren().size();
    const std::string said = logged();
    overlay->onTouchEventSummonBtn(target, TouchEvent::kEnded);
    EXPECT_EQ(overlay->getChildren().size(), parts);
    EXPECT_EQ(logged(), said) << "a touch of the summon button is nothing to the overlay";
    EXPECT_FALSE(touchesGetThrough());
    // Inside the rectangle, which reaches from 100 to 180 across and from 300 to 360 up.
    tap(Vec2(120, 330));
    EXPECT_TRUE(touchesGetThrough());

    overlay = scene().add(GuideNodeLayer::create());
    overlay->setGuideLayer("home");
    EXPECT_THAT(logged(), testing::HasSubstr("layer [home]"));
    // The window is 960 high, so a point of the 1136-high design comes down by 176.
    EXPECT_EQ(GuideNodeLayer::getWorldp({10, 1136}), Vec2(10, 960));
    overlay->setTouchMode(floor->getTouchMode());
    // With true the position is taken as one of the taller design, so the highlight lands at 480 -
    // 176 = 304 and the target itself stays blocked.
    overlay->setGuideNode(target, true);
    tap(target);
    EXPECT_FALSE(touchesGetThrough()) << "the highlight was moved down with the design";
    tap(Vec2(320, 480 - 176));
    EXPECT_TRUE(touchesGetThrough());
}

}  // namespace
