// The operations of the HUD that no run uses at present.

#include "engine/audio/Audio.h"
#include "tests/Classes/view/battle/hud/HudFixture.h"
#include "view/battle/hud/UILayer.h"

using namespace engine;

namespace {

using HudExtrasTest = HudFixture;

TEST_F(HudExtrasTest, TheComboShowsItsCountUntilItIsHidden) {
    openBattle();
    hud().scoreCombo(true, 12);
    // The count is read back as the label's plain text. After the hiding call only the label's
    // visibility matters, so the 0 passed there is never looked for.
    EXPECT_EQ(textOf("comboLab"), "12");
    hud().scoreCombo(false, 0);
    EXPECT_FALSE(isShown("comboLab"));
    EXPECT_EQ(reportedMissing(), "");
}

TEST_F(HudExtrasTest, BonusFractionsAddUpToWholePointsAndStartAgainAboveAHundred) {
    openBattle();
    // A first 1 shows nothing yet, 1.5 more makes 2.5 and shows 2, another 97.5 fills the bar to
    // 100, and the last 1.5 goes past 100 and empties it.
    for (const auto& [amount, percent] : {std::pair{1.f, 0}, {1.5f, 2}, {97.5f, 100}, {1.5f, 0}}) {
        hud().changeSlider(amount);
        EXPECT_EQ(percentOf("bonusFill"), percent) << amount;
    }

    battle().setLevelHeight(100);
    EXPECT_EQ(hud().changeHeightBar(25), 0);
    EXPECT_EQ(hud().changeHeightBar(250), 3);
    EXPECT_EQ(percentOf("bonusFill"), 0);
}

TEST_F(HudExtrasTest, AGuideNodeHoldsTheRunUntilTheAttack) {
    openBattle();
    const auto hint = Node::create();
    const auto second = Node::create();
    hud().SetGuideNode(hint);
    hud().SetGuideNode(second);
    // The first guide node pauses the scene; the second is not attached while the first is still
    // up.
    EXPECT_TRUE(scene().isPaused() && hint->getParent() && !second->getParent());
    hud().menuCallBackAttact();
    EXPECT_FALSE(scene().isPaused() || hint->getParent() || hud().getGuideSpine());

    // Here the scene is paused by hand with no guide node up, and the leading button has to resume
    // it all the same.
    scene().pause();
    hud().menuCallBackLeading();
    EXPECT_FALSE(scene().isPaused());
}

TEST_F(HudExtrasTest, TheHiddenButtonsHideEachOtherAndGivingUpStopsTheMusic) {
    openBattle();
    for (const auto& [button, silent] : {std::pair{"continueBtn", false}, {"giveUpBtn", true}}) {
        // A press hides both buttons, so both parents are shown again in each round. The continue
        // button goes first because the give-up button ends the music that the first round expects
        // to hear.
        part("continueBtn").getParent()->setVisible(true);
        part("giveUpBtn").getParent()->setVisible(true);
        press(button);
        EXPECT_FALSE(isShown("continueBtn") || isShown("giveUpBtn"));
        EXPECT_EQ(Audio::currentMusic().empty(), silent);
    }
}

TEST_F(HudExtrasTest, TheShapeOutlinesComeAtEverySecondCallUnlessCardsAreForbidden) {
    openBattle();
    // Half a unit beyond half the body's width lies on the right edge of the outline, beside the
    // body's own area.
    const Vec2 onTheHerosBox = hero().getPosition() + Vec2(Hero::kBodySize.width / 2 + 0.5f, 0);
    const auto outlinedAfterACall = [&] {
        hud().menuCallBackRoleAttact();
        step();
        return pixelAt(onTheHerosBox) == Color::rgb(0xff0000);
    };
    EXPECT_FALSE(outlinedAfterACall());
    EXPECT_TRUE(outlinedAfterACall());
    battle().setPropCardForbid(true);
    // While cards are forbidden a call leaves the outline as it was. Had this third call counted,
    // the outline would be gone here and back at the fourth.
    EXPECT_TRUE(outlinedAfterACall());
    battle().setPropCardForbid(false);
    EXPECT_FALSE(outlinedAfterACall());
}

TEST_F(HudExtrasTest, TheEmptyOverlayTakesNoTouch) {
    openBattle();
    scene().add(UILayer::create(), battlez::kHud)->sceneUpdate(0);
    // A run that has not begun waits for a tap, so the climb mode shows that the touch got past
    // the overlay.
    tap(kUpperHalf);
    EXPECT_EQ(battle().getGameMod(), gamemode::kClimb);
}

}  // namespace
