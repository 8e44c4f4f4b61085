/*
 * Checks the tutorial pictures that stop a battle and let it go on when they are touched. A test
 * opens a battle, puts the overlay up with hold, sends touches and then asks two separate
 * questions: whether the run goes on, and whether the first jump has begun. Press and release are
 * sent apart where the overlay reacts differently to each. What hold sets and what runGoesOn reads
 * must stay in step, or the tests stop proving that the pause was undone.
 */
#include "view/home/guide/GuideLayer.h"

#include "tests/Classes/view/battle/BattleFixture.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/hero/HeroLayer.h"
#include "view/battle/world/LadderLayer.h"

using namespace engine;

namespace {

class GuideLayerTest : public BattleFixture {
protected:
    /// Holds the run as the ladder world does, under an overlay that `fill` has filled.
    void hold(const std::function<void(GuideLayer&)>& fill) {
        // The overlay has three things to undo: the raised ladder layer, the paused scene and the
        // guide flag. runGoesOn is true when all three are back, so a partial resume fails.
        battleScene().getLadderLayer()->setLocalZ(battlez::kTutorial);
        battleScene().pause();
        battle().setGuideModPause(true);
        overlay = scene().add(GuideLayer::create(), battlez::kTutorial);
        fill(*overlay);
        wait(0.5f);
    }

    // Gives the centre of the widget in world coordinates. An unknown name gives (-1, -1), so the
    // touch misses and the next expectation fails, where a null widget would have crashed the
    // test.
    Vec2 placeOf(const char* name) {
        const Node* widget = scene().findByName(name);
        return widget ? widget->toWorld(widget->getContentSize().centre()) : Vec2{-1, -1};
    }

    bool runGoesOn() {
        return !battleScene().isPaused() && !battle().getGuideModPause() &&
               battleScene().getLadderLayer()->getLocalZ() == battlez::kLadders;
    }
    // The run has started once the jump state machine has left its start state, whichever state
    // follows.
    bool hasStarted() { return !fsm::jump().isIn<JumpStartState>(); }

    // A counted reference, so that isRunning can still be asked after the overlay has left the
    // scene.
    RefPtr<GuideLayer> overlay;
};

TEST_F(GuideLayerTest, AStartPictureResumesOnThePressAndStartsTheRunOnTheRelease) {
    // The loop counts through the values from kSteering to kRedCard, so a picture added between
    // them is tested too. Each round opens a new battle, because the one before has already
    // started.
    for (int type = GuideLayer::kSteering; type <= GuideLayer::kRedCard; ++type) {
        SCOPED_TRACE(type);
        battle().setGuideMod(true);
        openBattle();
        hold([type](GuideLayer& layer) { layer.StartGame(type); });
        // A tap in the corner, away from the button, must not resume anything.
        tap(Vec2{20, 20});
        EXPECT_FALSE(runGoesOn());

        const Vec2 button = placeOf(type == GuideLayer::kSteering ? "m_ensureBtn_0" : "m_ButtonBgBtn");
        // The press alone resumes the run but leaves the overlay up and the hero waiting; the
        // release removes the overlay and starts the jump. The point is worked out once, so both
        // touches land on the same spot.
        director().touchBegan(button);
        step();
        EXPECT_TRUE(runGoesOn());
        EXPECT_TRUE(overlay->isRunning());
        EXPECT_FALSE(hasStarted());

        director().touchEnded(button);
        step();
        EXPECT_FALSE(overlay->isRunning());
        EXPECT_TRUE(hasStarted());
    }
    EXPECT_EQ(reportedMissing(), "");
}

TEST_F(GuideLayerTest, TheTouchArrowStartsTheRunOnThePress) {
    openBattle();
    hold([](GuideLayer& layer) { layer.StartGame_hua(); });
    shot("touch-arrow");
    // No release is sent: for this picture the press both removes the overlay and starts the run.
    director().touchBegan(placeOf("touchArrowImg"));
    step();
    EXPECT_FALSE(overlay->isRunning());
    EXPECT_TRUE(hasStarted());
}

TEST_F(GuideLayerTest, APropsPictureBringsTheHeroBackAndStartsNothing) {
    openBattle();
    // Hidden first, so that the check below proves that closing the picture shows the hero again.
    battleScene().getHeroLayer()->setVisible(false);
    hold([](GuideLayer& layer) { layer.GuideOrder("X_guideShieldLayer"); });
    tap(placeOf("m_ButtonBgBtn"));
    EXPECT_TRUE(runGoesOn());
    EXPECT_TRUE(battleScene().getHeroLayer()->isVisible());
    EXPECT_FALSE(hasStarted());
}

TEST_F(GuideLayerTest, OnlyTheFirstHpPictureLeadsToAnother) {
    openBattle();
    hold([](GuideLayer& layer) { layer.GuideOrderImg("C_guideHpLayer"); });
    // The first picture gives way to the second while the run stays held, and a second tap is
    // needed to let it go on.
    tap(kUpperHalf);
    EXPECT_TRUE(scene().findByName("C_guideHp2Layer"));
    EXPECT_FALSE(runGoesOn());
    tap(kUpperHalf);
    EXPECT_TRUE(runGoesOn());

    // The taps above resumed the run, so hold has to stop it again before the third picture, which
    // must end after a single tap.
    hold([](GuideLayer& layer) { layer.GuideOrderImg("C_guideHp3Layer"); });
    shot("third-hp-picture");
    tap(kUpperHalf);
    EXPECT_TRUE(runGoesOn());
    EXPECT_FALSE(scene().findByName("shadowImg"));
    EXPECT_FALSE(hasStarted()) << "the touches must not reach the run";
}

TEST_F(GuideLayerTest, TheHpPicturesLeaveTheHpBarLitInEveryWindow) {
    // Maps a node's own box through its whole transform, so that nodes with different parents can
    // be compared in the same coordinates.
    const auto worldRect = [](const Node& node) {
        return node.toWorldTransform().apply(Rect::of(node.getContentSize()));
    };
    for (const float height : {960.f, 1400.f}) {
        director().setDesignSize({640, height}, Fit::kShowAll);
        // Upgraded health: a bar this tall leaves a lit window that does not move with it.
        battle().setHeroSettingHP(170);
        openBattle();
        hold([](GuideLayer& layer) { layer.GuideOrderImg("C_guideHpLayer"); });
        const Rect bar = worldRect(*scene().findByName("hpFill"));
        int shades = 0;
        for (const RefPtr<Node>& part : scene().findByName("shadowImg")->getChildren()) {
            // The shade is made of panels; other children of shadowImg are passed over, since they
            // may lie on the bar.
            if (!dynamic_cast<Panel*>(part.get())) continue;
            ++shades;
            EXPECT_FALSE(worldRect(*part).intersects(bar)) << "in a window " << height << " high";
        }
        // Without this count the test would also pass if no panel had been found and nothing had
        // been compared.
        EXPECT_EQ(shades, 3);
    }
    // Leaves the director at 640 by 960 and not at the last height of the loop.
    director().setDesignSize({640, 960}, Fit::kShowAll);
}

TEST_F(GuideLayerTest, TheSkillPictureHearsTheAttackOnce) {
    openBattle();
    overlay = GuideLayer::create();
    // hold is not used here, because this overlay pauses the scene itself.
    overlay->setGuideLayer(GuideLayer::kSkillPicture);
    scene().addChild(overlay);
    EXPECT_TRUE(scene().isPaused());
    Events::post(battleevent::kGuideSkillUsed);
    EXPECT_FALSE(overlay->isRunning());
    EXPECT_FALSE(scene().isPaused());

    // The test still holds a reference, so the overlay is alive although it has left the scene. If
    // it were still listening, this second event would resume the scene that was just paused by
    // hand.
    scene().pause();
    Events::post(battleevent::kGuideSkillUsed);
    EXPECT_TRUE(scene().isPaused());
}

TEST_F(GuideLayerTest, ItsOwnTouchHookOnlyLogsAndClaims) {
    openBattle();
    overlay = GuideLayer::create();
    // Called directly on an overlay that is in no scene; the return value of true claims the
    // touch.
    EXPECT_TRUE(overlay->onTouchBegan({.location = {12, 34}}));
    EXPECT_THAT(logged(), testing::HasSubstr("Point------------------- [12.000000, 34.000000]"));
}

TEST_F(GuideLayerTest, TheEndPanelResumesNothingAndReplaysInGuideMode) {
    openBattle();
    // Keeping the old scene alive means that its address cannot be reused, so the comparison with
    // the new scene below is reliable.
    const RefPtr<Scene> ended = &scene();
    hold([](GuideLayer& layer) { layer.EndGame(); });
    EXPECT_FALSE(battleScene().getHeroLayer()->isVisible());
    director().touchBegan(placeOf("m_ensureBtn"));
    step();
    EXPECT_FALSE(runGoesOn());

    director().touchEnded(placeOf("m_ensureBtn"));
    // The release replaces the battle with a new one, where the press before it changed nothing.
    step(2);
    EXPECT_NE(&scene(), ended.get());
    EXPECT_EQ(battle().getGameMod(), gamemode::kClimb) << "the new run must not wait for a tap";
}

}  // namespace
