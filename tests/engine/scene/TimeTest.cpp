/*
 * Checks how time reaches nodes: how frames become fixed steps, and how schedules, actions and
 * delays count those steps. A step is a sixtieth of a second, so the expected counts follow from
 * step and wait by plain arithmetic. Each fixture test starts with one node in the scene and a
 * counter that callbacks raise.
 */
#include "engine/platform/StepPacer.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;

namespace {

class TimeTest : public EngineTest {
protected:
    RefPtr<Node> m_node = scene().add(Node::create());
    int m_calls = 0;
    std::function<void()> m_count = [this] { ++m_calls; };
};

TEST(StepPacerTest, GivesSixtyStepsASecondOnAnyDisplayAndDropsAStall) {
    for (const int rate : {30, 60, 75, 144}) {
        StepPacer pacer;
        int steps = 0;
        // Ten seconds of frames must give 600 steps at each rate, so fractions of a step are
        // carried over. At 144 frames a second, 1440 frames share those 600 steps.
        for (int frame = 0; frame < rate * 10; ++frame) steps += pacer.stepsFor(1.0 / rate, 1.0 / 60);
        EXPECT_EQ(steps, 600) << rate;
        // Five seconds would be 300 steps. The pacer gives its maximum and forgets the rest, so
        // the next call with no time gives none.
        EXPECT_EQ(pacer.stepsFor(5, 1.0 / 60), StepPacer::kMostStepsAtOnce);
        EXPECT_EQ(pacer.stepsFor(0, 1.0 / 60), 0);
    }
}

TEST_F(TimeTest, AnIntervalFiresAfterOneIntervalOnceMoreThanItsRepeatCountAndIsNotDoubled) {
    std::vector<float> elapsed;
    const auto note = [&](float dt) { elapsed.push_back(dt); };
    m_node->schedule("tick", 0.5f, note, 2);
    // Scheduling under a name already in use doesn't add a second timer. Half a second is 30
    // steps, so the 29 below are one short.
    m_node->schedule("tick", 0.5f, note, 2);
    step(29);
    EXPECT_TRUE(elapsed.empty());
    step();
    EXPECT_THAT(elapsed, ElementsAre(FloatNear(0.5f, 1e-4f)));
    wait(5);
    // A repeat count of 2 means three calls, although five more seconds leave room for ten.
    EXPECT_EQ(elapsed.size(), 3u);
}

TEST_F(TimeTest, ACallbackMayUnscheduleItself) {
    m_node->schedule("tick", 0, [&](float) {
        // The closure uses its captures after unscheduling itself, so it must stay alive until it
        // returns.
        m_node->unschedule("tick");
        m_count();
    });
    step(3);
    EXPECT_EQ(m_calls, 1);
}

TEST_F(TimeTest, TheTimeScaleShrinksTimeButNotStepsOrTilt) {
    director().setTimeScale(0.1f);
    int readings = 0;
    std::vector<float> intervals;
    m_node->schedule("frame", 0, [&](float) { m_count(); });
    m_node->schedule("interval", 0.05f, [&](float dt) { intervals.push_back(dt); });
    m_node->listenToTilt(0.1f, [&](Vec2) { ++readings; });
    m_node->run(act::moveBy(1, {100, 0}));
    // One second is still 60 steps but only 0.1 seconds of scaled time: two intervals of 0.05 and
    // a tenth of the move. Tilt keeps real time and gives ten readings.
    wait(1);
    EXPECT_EQ(m_calls, 60);
    EXPECT_THAT(intervals, ElementsAre(FloatNear(0.05f, 1e-4f), FloatNear(0.05f, 1e-4f)));
    EXPECT_EQ(readings, 10);
    EXPECT_NEAR(m_node->getPositionX(), 10, 1e-3);
}

TEST_F(TimeTest, ADelayOfZeroRunsOnALaterStep) {
    Node* later = scene().add(Node::create());
    // This gives the second node running work from the start. The delay added to it during the
    // first step must still wait for the second.
    later->run(act::delay(1));
    m_node->after(0, [&] { later->after(0, m_count); });
    step();
    EXPECT_EQ(m_calls, 0);
    step();
    EXPECT_EQ(m_calls, 1);
}

TEST_F(TimeTest, ForeverCarriesLeftoverTimeAndRunsAnInstantOnceAStep) {
    int instants = 0;
    m_node->run(act::forever(act::sequence({act::delay(0.025f), act::call(m_count)})));
    m_node->run(act::forever(act::call([&] { ++instants; })));
    // Step 61 is 1.017 seconds, enough for 40 rounds of 0.025. Without carrying leftover time each
    // round would take two whole steps, about 30 in all. The extra step keeps the count clear of
    // rounding at exactly one second.
    step(61);
    EXPECT_EQ(m_calls, 40);
    EXPECT_EQ(instants, 61);
}

TEST_F(TimeTest, MovesAddUp) {
    m_node->run(act::moveBy(1, {100, 0}, Ease::kBackOut));
    m_node->run(act::repeat(act::moveBy(0.25f, {0, 10}), 3));
    wait(0.5f);
    // Moves add their share at each step instead of setting a position, so this shift survives, as
    // does the overlap of both moves.
    m_node->setPositionX(m_node->getPositionX() + 5);
    wait(0.5f);
    EXPECT_LT(distance(m_node->getPosition(), {105, 30}), 1e-3f);
    EXPECT_EQ(m_node->countRunningActions(), 0);
}

TEST_F(TimeTest, WorkOnANodeOutsideTheSceneWaitsButCounts) {
    const auto outside = Node::create();
    outside->after(0.1f, m_count);
    wait(1);
    // The delay counts as running but gets no time until its node joins the scene.
    EXPECT_EQ(outside->countRunningActions(), 1);
    scene().addChild(outside);
    wait(0.1f);
    EXPECT_EQ(m_calls, 1);
}

TEST_F(TimeTest, ANodeThatRemovesItselfFinishesItsInstantStepsOnly) {
    m_node->run(act::sequence({act::removeSelf(), act::call(m_count), act::delay(0), act::call(m_count)}));
    // The fixture gives up its reference, so the scene is the only owner left. The first call runs
    // in the step of the removal; even a delay of zero needs a later step, which never comes.
    const WeakPtr<Node> weak = std::exchange(m_node, nullptr);
    step(2);
    EXPECT_EQ(m_calls, 1);
    EXPECT_EQ(weak.get(), nullptr);
}

TEST_F(TimeTest, APausedSceneHoldsItsOwnWorkButNotItsChildrensOrTheDirectors) {
    int ofTheScene = 0;
    scene().after(0.1f, [&] { ++ofTheScene; });
    m_node->after(0.1f, m_count);
    director().after(2, m_count);
    scene().pause();
    // The pause stops neither the child's delay nor the director's, which also outlives the change
    // of scene and ends at two seconds.
    wait(1);
    EXPECT_EQ(ofTheScene, 0);
    EXPECT_EQ(m_calls, 1);
    enter(Scene::create());
    wait(1);
    EXPECT_EQ(m_calls, 2);
}

}  // namespace
