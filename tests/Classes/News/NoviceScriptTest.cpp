/*
 * Checks cNoviceScript, which walks a player through scripted steps, each with a hole to press and
 * a function to call. The fixture writes the steps to a script, starts the driver at step 1 and
 * presses the hole; the registered functions and the end callback append to one string, so a test
 * compares the whole order of calls at once. Other tests look at what a step hangs on the hand or
 * changes in a message panel.
 */
#include "News/PanelParts.h"
#include "News/cNoviceScript.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/Layout.h"
#include "tests/Classes/News/ScriptText.h"
#include "tests/support/GameTest.h"

using namespace engine;
using testing::HasSubstr;

namespace {

// Makes two switches of the driver public, so that a test can turn on gliding and the simulated
// tap.
struct Driver : cNoviceScript {
    using cNoviceScript::cNoviceScript;
    using cNoviceScript::m_glides;
    using cNoviceScript::m_simulatesTap;
};

class NoviceScriptTest : public GameTest {
protected:
    NoviceScriptTest() {
        // Arguments count from 1, and a missing one reads as empty: go(a,7) is logged as go(a|7),
        // and go() as go(|).
        driver->insert("go", [this](const cDecompose& arguments) {
            calls += "go(" + arguments.getStrDecompose(1) + "|" + arguments.getStrDecompose(2) + ") ";
            return true;
        });
    }

    /// Every step gets a hole of 116 x 116.
    bool start(std::vector<std::string> steps) {
        for (std::string& step : steps) step += " path=tour_hole_tile.png";
        writeResource("steps.txt", scriptText("Novice", steps));
        return driver->LoadScript("steps.txt", false) && driver->Start(windowSize(), 1);
    }
    void pressHole() {
        tap(driver->getHand());
        // The call comes a moment after the release, so a check made straight after the tap would
        // be too early.
        wait(0.15f);
    }
    bool veilShown() const { return driver->getHand()->isShown(); }
    // An element's tag is the number in its keys: Type_2 makes the child with tag 2.
    Node* element(int n) const { return driver->getHand()->getChildByTag(n); }

    std::string calls;
    Driver* driver = scene().add(make<Driver>([this] { calls += "end"; }));
};

TEST_F(NoviceScriptTest, PressesLeadThroughTheStepsToTheEnd) {
    // The fixture has already registered this name, and the first registration stays: this one
    // would refuse, yet the steps go on.
    driver->insert("go", [](const cDecompose&) { return false; });
    ASSERT_TRUE(start({"Pause=false x=10 y=20 scalingX=1.5 Fun=go(a,7)", "Pause=false y=500 Fun=go()"}));
    EXPECT_EQ(driver->getHand()->getBoundingBox(), (Rect{10, 20, 174, 116}));
    tap(driver->getHand());
    EXPECT_EQ(calls, "") << "the call comes a moment after the release";
    wait(1);
    // The second step names only y, so x = 10 and the width of 116 * 1.5 = 174 carry over from the
    // first.
    EXPECT_EQ(driver->getHand()->getBoundingBox(), (Rect{10, 500, 174, 116}));
    pressHole();
    EXPECT_FALSE(veilShown());
    // The veil is gone after the last step, so this press adds neither a call nor a second end.
    pressHole();
    EXPECT_EQ(calls, "go(a|7) go(|) end");
}

TEST_F(NoviceScriptTest, AStepThatCannotGoOnStays) {
    driver->insert("refuse", [](const cDecompose&) { return false; });
    // A step is paused unless it says Pause=false, and a name without parentheses is not found
    // even when it is registered. Those keep the veil up; a function that refuses leaves it
    // hidden, but the step number still does not move.
    const struct {
        const char* step;
        const char* log;
        bool veilShown;
    } cases[] = {
        {"Fun=go()", "state bPause!", true},
        {"Pause=false Fun=fly(1)", "fly(1) Function Not Find,Please check!", true},
        {"Pause=false Fun=go", "go Function Not Find,Please check!", true},
        {"Pause=false Fun=refuse()", "", false},
    };
    for (const auto& expected : cases) {
        ASSERT_TRUE(start({expected.step}));
        pressHole();
        // The empty log of the last case matches anything, so nothing is checked there.
        EXPECT_THAT(logged(), HasSubstr(expected.log));
        EXPECT_EQ(veilShown(), expected.veilShown) << expected.step;
        EXPECT_EQ(driver->getNum(), 1) << expected.step;
    }
    EXPECT_EQ(calls, "");
}

TEST_F(NoviceScriptTest, AFunctionThatThrowsIsTriedAgain) {
    int tries = 0;
    driver->insert("shaky",
                   [&](const cDecompose&) { return ++tries > 1 ? true : throw std::runtime_error("not yet"); });
    ASSERT_TRUE(start({"Pause=false Fun=shaky()"}));
    pressHole();
    // The second try falls between 0.15 + 1.3 = 1.45 and 1.75 seconds of waiting after the tap.
    wait(1.3f);
    EXPECT_EQ(tries, 1);
    wait(0.3f);
    EXPECT_EQ(calls, "end");
}

TEST_F(NoviceScriptTest, FailsWithoutAScriptOrAStep) {
    EXPECT_EQ(driver->getHand(), nullptr);
    EXPECT_FALSE(driver->LoadScript("gone.txt", false));
    EXPECT_FALSE(driver->Start(windowSize(), 1));
    EXPECT_FALSE(driver->checkType());
    ASSERT_TRUE(start({"Fun=go()"}));
    // The script has one step, so there is no step 2 to carry out.
    EXPECT_FALSE(driver->Execution(driver->get(2)));
    EXPECT_EQ(calls, "");
}

TEST_F(NoviceScriptTest, HangsElementsOnTheHandUpToTheFirstGap) {
    ASSERT_TRUE(
        start({"Pause=false Fun=go() Type_1=1 Path_1=tour_heart.png x_1=99 offx_1=5 offy_1=-8 scalingY_1=2 "
               "Type_2=3 Path_2=click.json,click.atlas Play_2=EffectWait Tag_2=false Type_4=1 Path_4=tour_heart.png",
               "Type_1=-1 Path_1=x Type_2=0 Path_2=x"}));
    // The height is half the hole's with the offset, 116 / 2 - 8 = 50, and x is offx_1 alone;
    // x_1=99 has no effect.
    EXPECT_EQ(element(1)->getPosition(), Vec2(5, 50));
    EXPECT_EQ(element(1)->getScaleY(), 2);
    // There is no Type_3, so the search for elements ends before the fourth.
    EXPECT_EQ(element(4), nullptr);
    auto& skeleton = dynamic_cast<SkeletonNode&>(*element(2));
    EXPECT_EQ(skeleton.getCurrentAnimation(), "EffectWait");
    wait(2);
    EXPECT_EQ(skeleton.getCurrentAnimation(), "");
    pressHole();
    // Type -1 took the first element away, while type 0 left the second as it was.
    EXPECT_EQ(element(1), nullptr);
    EXPECT_NE(element(2), nullptr);
}

TEST_F(NoviceScriptTest, ABadElementFailsAndLeavesTheOldOne) {
    ASSERT_TRUE(start({"Type_1=1 Path_1=tour_heart.png"}));
    // The reference keeps the old node alive, so a new one cannot turn up at the same address and
    // pass the comparison.
    const RefPtr<Node> old = element(1);
    // A missing path and an unknown type fail without a box; files that cannot be loaded, and a
    // skeleton named without its atlas, show one.
    const std::pair<const char*, bool> cases[] = {
        {"Type_1=1", false},
        {"Type_1=4 Path_1=x", false},
        {"Type_1=1 Path_1=gone.png", true},
        {"Type_1=2 Path_1=gone.json Tag_1=gone", true},
        {"Type_1=3 Path_1=click.json", true},
    };
    for (const auto& [step, showsBox] : cases) {
        const std::string boxes = messageBoxes();
        EXPECT_FALSE(start({step})) << step;
        EXPECT_EQ(messageBoxes() != boxes, showsBox) << step;
        EXPECT_EQ(element(1), old.get()) << step;
    }
}

TEST_F(NoviceScriptTest, ArrangesOnlyThePartsOfThePanelThatAStepNames) {
    const RefPtr<Widget> root = Layout::load("NewMessageLayer.json");
    driver->insetJson(root);
    const Vec2 home = panel::window(root)->getPosition();
    // Without WindowPath, NpcPath or TexShow the other keys of each part are ignored.
    ASSERT_TRUE(start({"WindowX=1 NpcShow=false TSizeX=5"}));
    EXPECT_EQ(panel::window(root)->getPosition(), home);
    EXPECT_EQ(panel::window(root)->getPictureName(), "box.png");
    EXPECT_TRUE(panel::character(root)->isVisible());

    const float height = panel::textArea(root)->getContentSize().height;
    ASSERT_TRUE(
        start({"WindowPath=NULL WindowX=1 WindowSY=0.5 NpcPath=tour_heart.png NpcShow=false TexShow=1 TSizeX=90"}));
    // Only x is named, so y stays where the layout put it.
    EXPECT_EQ(panel::window(root)->getPosition(), Vec2(1, home.y));
    EXPECT_EQ(panel::window(root)->getScaleY(), 0.5f);
    EXPECT_EQ(panel::character(root)->getPictureName(), "tour_heart.png");
    EXPECT_FALSE(panel::character(root)->isVisible());
    EXPECT_EQ(panel::textArea(root)->getContentSize(), (Size{90, height}));

    panel::character(root)->removeFromParent();
    // Naming the character is enough to need it, even with NULL for a picture.
    EXPECT_FALSE(start({"NpcPath=NULL"}));
    EXPECT_THAT(messageBoxes(), HasSubstr("format"));
}

TEST_F(NoviceScriptTest, TheHoleCanGlideAndTheCornerBeTapped) {
    driver->m_glides = driver->m_simulatesTap = true;
    Widget* corner = scene().add(make<Widget>(), 1);
    corner->setSize({10, 10});
    corner->setPosition(windowSize().width, 0);
    corner->setOnTap([this] { calls += "tap "; });

    ASSERT_TRUE(start({"x=100 y=0 Fun=go()", "x=200 y=0 scalingX=2"}));
    // Neither step says Pause=false, so the step is carried out directly instead of by a press.
    // The simulated tap reaches the corner before the function is called.
    ASSERT_TRUE(driver->Execution(driver->get(1)));
    EXPECT_EQ(calls, "tap go(|) ");
    step(2);
    // On the way from 100 to 200 the hole has covered 40 after two steps; ten more are enough to
    // arrive, at twice the width, 2 * 116 = 232.
    EXPECT_NEAR(driver->getHand()->getPositionX(), 140, 0.01);
    step(10);
    EXPECT_EQ(driver->getHand()->getBoundingBox(), (Rect{200, 0, 232, 116}));
}

}  // namespace
