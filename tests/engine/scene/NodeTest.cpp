/*
 * Checks the node tree: placing, order, removal, scene changes and events. Many tests let hooks or
 * listeners append to a record and compare the whole record, so both the calls and their order are
 * fixed. Two rules recur: a removed node stops taking part at once but is destroyed only at the
 * end of the step, and a new scene takes over at the end of the step too. The tree and the
 * listener lists may be changed while they are being walked.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Menu.h"

#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// A node whose hooks a test fills in.
template <typename Base>
struct Hooked : Base {
    // The defaults do nothing but must be callable, since a hook runs whether or not the test has
    // set it. The overrides don't call those of Base.
    std::function<void()> entering = [] {}, entered = [] {}, exiting = [] {};
    void onEnter() override { entering(); }
    void onEntered() override { entered(); }
    void onExit() override { exiting(); }
};

using NodeTest = EngineTest;

TEST_F(NodeTest, PlacesChildrenFromTheBottomLeftAndTurnsClockwise) {
    Node* parent = scene().add(Node::create());
    parent->setContentSize({100, 40});
    parent->setAnchor(anchor::kCentre);
    parent->setPosition(200, 300);
    // The centre anchor puts the origin half the size, (50, 20), to the lower left of (200, 300).
    EXPECT_EQ(parent->toWorld({0, 0}), Vec2(150, 280));

    parent->setRotation(90);
    parent->setScale(-2, 1);
    // This point lies (50, 0) from the anchor. The scale turns that into (-100, 0), and a quarter
    // turn clockwise takes left to up, (0, 100), which gives (200, 400).
    const Vec2 rightEdge = parent->toWorld({100, 20});
    EXPECT_LT(distance(rightEdge, {200, 400}), 1e-3f);
    EXPECT_LT(distance(parent->toLocal(rightEdge), {100, 20}), 1e-3f);

    // Layers and menus are placed by their origin, so their position is where local (0, 0) lands,
    // whatever their size.
    for (Node* byOrigin : std::initializer_list<Node*>{scene().add(Layer::create()), scene().add(Menu::create({}))}) {
        byOrigin->setPosition(10, 20);
        EXPECT_EQ(byOrigin->toWorld({0, 0}), Vec2(10, 20));
        EXPECT_EQ(byOrigin->getTag(), -1);
    }
}

TEST_F(NodeTest, OrdersChildrenByZThenArrival) {
    Node* a = scene().add(Node::create(), 1);
    Node* b = scene().add(Node::create(), 0);
    Node* c = scene().add(Node::create(), 1);
    EXPECT_THAT(scene().getChildren(), ElementsAre(b, a, c));
    // A node that changes its z goes behind those already at the new z, as if it had just arrived.
    b->setLocalZ(1);
    EXPECT_THAT(scene().getChildren(), ElementsAre(a, c, b));
}

TEST_F(NodeTest, ARemovedNodeLivesToTheEndOfTheFrameAndOddRemovalsDoNothing) {
    const WeakPtr<Node> node = scene().add(Node::create());
    const RefPtr<Node> child = node->add(Node::create());
    // Null, a grandchild and a tag that nobody has are all ignored: only direct children can be
    // removed.
    scene().removeChild(nullptr);
    scene().removeChild(child);
    scene().removeChildByTag(7);
    EXPECT_TRUE(child->isRunning());

    node->removeFromParent();
    // The node has already left, so the second removal does nothing. The weak pointer stays valid
    // until the step ends.
    scene().removeChild(node);
    EXPECT_NE(node.get(), nullptr);
    step();
    EXPECT_EQ(node.get(), nullptr);
    // The test still owns the child, which outlives its parent and must not keep a pointer to it.
    EXPECT_EQ(child->getParent(), nullptr);
}

TEST_F(NodeTest, HooksMayChangeTheTreeWhileItEnters) {
    const auto next = Scene::create();
    auto* first = next->add(make<Hooked<Node>>());
    auto* doomed = next->add(make<Hooked<Node>>());
    const auto late = make<Hooked<Node>>();
    std::vector<std::string> calls;
    doomed->entering = [&] { calls.push_back("doomed"); };
    late->entering = [&] { calls.push_back("late"); };
    late->entered = [&] { calls.push_back("late entered"); };
    // The scene is already running here, so late enters inside addChild, before "first" is
    // recorded. The removed node never enters, and onEntered waits until the whole scene has
    // entered.
    first->entering = [&] {
        doomed->removeFromParent();
        next->addChild(late);
        calls.push_back("first");
    };
    enter(next);
    EXPECT_THAT(calls, ElementsAre("late", "first", "late entered"));
}

TEST_F(NodeTest, TheLastReplacementWinsAtTheEndOfTheStep) {
    const auto old = make<Hooked<Scene>>(), skipped = make<Hooked<Scene>>(), next = make<Hooked<Scene>>();
    enter(old);
    std::vector<std::string> calls;
    old->exiting = [&] { calls.push_back("old exits"); };
    skipped->entering = [&] { calls.push_back("skipped enters"); };
    next->entering = [&] {
        // The new scene must already be the running one when its hook is called, and a pause made
        // there must last.
        calls.push_back(runningScene() == next ? "next enters" : "next is not running");
        next->pause();
    };
    director().replaceScene(skipped);
    director().replaceScene(next);
    // A replacement is only noted until the step ends. The second call overrides the first, so the
    // skipped scene never enters.
    EXPECT_EQ(runningScene(), old);
    step();
    EXPECT_THAT(calls, ElementsAre("old exits", "next enters"));
    EXPECT_TRUE(next->isPaused());
}

TEST_F(NodeTest, ListenersOfTheNextSceneSurviveTheOldOnesRemovalOfAll) {
    const auto old = make<Hooked<Scene>>();
    enter(old);
    old->exiting = Events::removeAll;
    int heardByOld = 0, heardByNext = 0;
    // This listener belongs to no node, so the removal at the old scene's exit takes it away for
    // good.
    Events::add("ping", [&] { ++heardByOld; });
    // These two listen before their scene runs, one of them before it even has a parent. The exit
    // of the old scene, which happens later, must not silence them.
    const auto builtFirst = Node::create();
    builtFirst->listen("ping", [&] { ++heardByNext; });
    const auto next = Scene::create();
    next->listen("ping", [&] { ++heardByNext; });
    next->addChild(builtFirst);
    enter(next);
    Events::post("ping");
    EXPECT_EQ(heardByOld, 0);
    EXPECT_EQ(heardByNext, 2);
}

TEST_F(NodeTest, EventsAreReentrantAndSkipListenersRemovedOnTheWay) {
    Node* first = scene().add(Node::create());
    Node* second = scene().add(Node::create());
    std::vector<int> heard;
    first->listen("count", [&](const Event& event) {
        heard.push_back(event.get<int>());
        // The inner post is delivered completely before the outer one goes on: the second node
        // hears 2 and stops listening, so the 1 still on its way no longer reaches it.
        if (event.get<int>() == 1) Events::post("count", 2);
    });
    second->listen("count", [&](const Event& event) {
        heard.push_back(-event.get<int>());
        second->stopListening("count");
    });
    Events::post("count", 1);
    EXPECT_THAT(heard, ElementsAre(1, 2, -2));
}

TEST_F(NodeTest, FixedPriorityListenersHearWhilePausedOrOutsideTheSceneButGoWithTheirNode) {
    Node* node = scene().add(Node::create());
    std::string heard;
    node->listen("a", [&] { heard += "a"; });
    node->listen(
        "b", [&] { heard += "b"; }, Hearing::kAlways);
    // While the node is paused only "b" is heard, and it is heard again after the removal, because
    // the node lives until the step ends. After that step nothing is heard.
    node->pause();
    Events::post("a");
    Events::post("b");
    node->removeFromParent();
    Events::post("a");
    Events::post("b");
    step();
    Events::post("b");
    EXPECT_EQ(heard, "bb");
}

TEST_F(NodeTest, AClosureTiedToANodeStopsWhenItCloses) {
    RefPtr<Node> screen = scene().add(Node::create());
    int total = 0;
    // The closure checks its node at each call: after the removal it does nothing, even though
    // screen still holds the node, and it stays harmless once the node is destroyed.
    const std::function<void(int)> reply = screen->whileOpen([&](int amount) { total += amount; });
    reply(1);
    screen->removeFromParent();
    reply(10);
    screen.reset();
    step();
    reply(100);
    EXPECT_EQ(total, 1);
}

TEST_F(NodeTest, AListenerThatAnEarlierOneRemovesIsNotCalled) {
    Node* first = scene().add(Node::create());
    Node* second = scene().add(Node::create());
    first->listen("ping", [&] { second->stopListening("ping"); });
    second->listen("ping", [] { ADD_FAILURE(); });
    Events::post("ping");
}

}  // namespace
