/*
 * Tests how physics bodies attached to nodes move, collide and report contacts. The fixture enters
 * a physics scene and installs a listener that counts each contact and then runs an optional
 * callback, in which a test can move or remove the bodies involved. Sixty steps make one second,
 * so expected positions follow from velocity times steps divided by 60. Masks are given in the
 * order category, collision, contact test.
 */
#include "engine/physics/PhysicsScene.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        enter(make<PhysicsScene>());
        world().setContactListener([this](const PhysicsContact&) {
            ++contacts;
            if (onContact) onContact();
        });
    }

    PhysicsWorld& world() { return static_cast<PhysicsScene&>(scene()).getPhysicsWorld(); }

    /// A node whose body reports every contact and pushes nothing.
    Node* place(const RefPtr<PhysicsBody>& body, Vec2 position, Node* parent = nullptr) {
        Node* node = (parent ? parent : &scene())->add(Node::create());
        // Category 1, collides with nothing, and tests for category 1. Bodies placed this way
        // report each other but pass through.
        body->setMasks(1, 0, 1);
        node->setPosition(position);
        node->setAttachment(body);
        return node;
    }
    Node* placeMover(Vec2 position, Vec2 velocity = {}) {
        Node* node = place(PhysicsBody::box({36, 70}), position);
        body(node).setVelocity(velocity);
        return node;
    }
    Node* placePlank(Vec2 position, Node* parent = nullptr) {
        return place(PhysicsBody::edgeBox({100, 5}, 3), position, parent);
    }
    static PhysicsBody& body(Node* node) { return *PhysicsBody::of(node); }

    int contacts = 0;
    std::function<void()> onContact;
};

TEST_F(PhysicsTest, GravityCanBeSwitchedOffAndNothingDampsTheVelocity) {
    world().setGravity({0, -600});
    Node* mover = placeMover({100, 500}, {60, 0});
    step(60);
    EXPECT_NEAR(body(mover).getVelocity().y, -600, 0.01);

    // The velocity gained so far stays, so another second from the origin at (60, -600) ends at
    // that same point.
    body(mover).setGravityEnabled(false);
    mover->setPosition(0, 0);
    step(60);
    EXPECT_NEAR(mover->getPositionX(), 60, 0.01);
    EXPECT_NEAR(mover->getPositionY(), -600, 0.01);
}

TEST_F(PhysicsTest, FollowsTheTimeScaleAndRestsWhilePaused) {
    Node* mover = placeMover({0, 0}, {600, 0});
    director().setTimeScale(0.1f);
    step(10);
    scene().pause();
    step(10);
    // 600 a second for 10 steps is 100, and a time scale of 0.1 makes it 10. The paused steps add
    // nothing.
    EXPECT_NEAR(mover->getPositionX(), 10, 0.01);
}

TEST_F(PhysicsTest, AFastBodyMeetsAThinPlankOnceAndIsSeenAboveIt) {
    placePlank({100, 0});
    // At 3000 a second the mover covers 50 units a step, far more than the plank's thickness.
    // Fifty starting heights one unit apart try each whole-unit offset between a step and the
    // plank.
    for (int phase = 0; phase < 50; ++phase) {
        Node* mover = placeMover({100, 200 + phase}, {0, -3000});
        contacts = 0;
        // The callback has to see the mover still above the plank, not where the full step would
        // have carried it.
        onContact = [&] { EXPECT_GT(mover->getPositionY(), 40); };
        step(10);
        EXPECT_EQ(contacts, 1) << "phase " << phase;
        mover->removeFromParent();
    }
}

TEST_F(PhysicsTest, BothContactMasksMustAgree) {
    Node* plank = placePlank({0, 0});
    Node* mover = placeMover({0, 0});
    // The plank now tests for the mover's category 1, but the mover does not test for category 2.
    // The next setting turns this round, and one side's agreement is not enough either time.
    body(plank).setMasks(2, 0, 1);
    step();
    body(plank).setMasks(2, 0, 4);
    body(mover).setContactTestMask(2);
    step();
    EXPECT_EQ(contacts, 0);

    body(plank).setContactTestMask(1);
    // The bodies have overlapped all along, so agreement alone starts the contact, and staying in
    // touch does not repeat it.
    step(3);
    EXPECT_EQ(contacts, 1);
}

TEST_F(PhysicsTest, BodiesPushOnlyWhenBothCollisionMasksAgree) {
    world().setGravity({0, -600});
    // The plank accepts pushes from category 1, which both movers have. Only the solid one accepts
    // category 2 in return, so the ghost falls through.
    body(placePlank({0, 0})).setMasks(2, 1, 0);
    Node* ghost = placeMover({-25, 60});
    Node* solid = placeMover({25, 60});
    body(solid).setMasks(1, 2, 0);
    step(120);
    EXPECT_LT(ghost->getPositionY(), -100);
    // The half-heights of mover and plank, 35 and 2.5, add up to 37.5, and the mover rests just
    // above that.
    EXPECT_NEAR(solid->getPositionY(), 40, 1);
    EXPECT_EQ(contacts, 0);
}

TEST_F(PhysicsTest, AnEdgeBoxIsHollowADiscIsNotAndFixedBodiesNeverMeet) {
    // The walls stand 150 away from the mover in the middle. The plank crosses one of them, but
    // neither of the two can move, so that is no contact.
    place(PhysicsBody::edgeBox({300, 300}), {0, 0});
    placePlank({150, 0});
    placeMover({0, 0});
    step();
    EXPECT_EQ(contacts, 0);
    place(PhysicsBody::fixedCircle(100), {0, 0});
    step();
    EXPECT_EQ(contacts, 1);
}

TEST_F(PhysicsTest, WhatACallbackSetsWins) {
    world().setGravity({0, -600});
    placePlank({0, 0});
    // 900 a second is 15 a step, which takes the mover from 50 to 35 and into the plank within the
    // first step.
    Node* mover = placeMover({0, 50}, {0, -900});
    onContact = [&] {
        mover->setPosition(300, 300);
        body(mover).setVelocity({60, 0});
        body(mover).setGravityEnabled(false);
    };
    step();
    EXPECT_EQ(mover->getPosition(), Vec2(300, 300));
    step();
    // One step at 60 a second moves it by 1. With gravity still on, the height would have changed
    // too.
    EXPECT_EQ(mover->getPosition(), Vec2(301, 300));
}

TEST_F(PhysicsTest, TakingABodyAwayInACallbackEndsItsOtherContacts) {
    // The mover overlaps both planks at once, so a second contact is due in the same step, and the
    // callback of the first has to cancel it.
    placePlank({0, 10});
    placePlank({0, -10});
    const std::function<void(Node*)> ways[] = {
        [](Node* node) { node->removeFromParent(); },
        [](Node* node) { body(node).setEnabled(false); },
        [](Node* node) { body(node).setContactTestMask(0); },
        [](Node* node) { node->setAttachment(PhysicsBody::fixedCircle(5)); },
    };
    for (const auto& takeAway : ways) {
        Node* mover = placeMover({0, 0});
        contacts = 0;
        onContact = [&] { takeAway(mover); };
        step(3);
        EXPECT_EQ(contacts, 1);
    }
}

TEST_F(PhysicsTest, EnablingAnOverlappingBodyGivesANewContact) {
    Node* plank = placePlank({0, 0});
    placeMover({0, 0});
    step();
    // Enabling a body that is already enabled changes nothing; only switching it off and on again
    // starts the contact anew.
    body(plank).setEnabled(true);
    step();
    EXPECT_EQ(contacts, 1);
    body(plank).setEnabled(false);
    body(plank).setEnabled(true);
    step();
    EXPECT_EQ(contacts, 2);
}

TEST_F(PhysicsTest, BodiesFollowTheirAncestorsButNotTheScene) {
    Node* outer = scene().add(Node::create());
    Node* inner = outer->add(Node::create());
    placePlank({0, 500}, inner);
    Node* mover = placeMover({0, 0});
    // Bodies live in the scene's own coordinates, so moving the scene shifts everything together
    // and brings the plank no nearer.
    scene().setPosition(0, -500);
    step();
    EXPECT_EQ(contacts, 0);
    EXPECT_EQ(mover->getPosition(), Vec2(0, 0));

    outer->setPositionY(-500);
    step();
    EXPECT_EQ(contacts, 1);
}

TEST_F(PhysicsTest, AMovingBodyKeepsItsSceneVelocityUnderAScaledParent) {
    Node* parent = scene().add(Node::create());
    parent->setScale(2);
    Node* mover = place(PhysicsBody::box({10, 10}), {0, 0}, parent);
    body(mover).setVelocity({60, 0});
    step(10);
    // In the parent's doubled coordinates the node has moved only 5, which is 10 in the scene.
    EXPECT_NEAR(mover->getWorldPosition().x, 10, 0.01);
}

TEST_F(PhysicsTest, ABodyTurnsClockwiseWithItsOffsetAndIgnoresScale) {
    place(PhysicsBody::fixedCircle(5), {-48, 0});
    Node* mover = placeMover({0, 0});
    body(mover).setOffset({0, -10});
    // If scale counted, the half-width of 18 would become 54 and reach the disc, whose near edge
    // is at -43.
    mover->setScale(3);
    step();
    mover->setRotation(-90);
    step();
    EXPECT_EQ(contacts, 0);
    // A clockwise quarter turn carries the offset from (0, -10) to (-10, 0) and lays the 70 long
    // side flat, so the box reaches from -45 to 25 and touches the disc. Turned the other way it
    // ends at -25.
    mover->setRotation(90);
    step();
    EXPECT_EQ(contacts, 1);
}

TEST_F(PhysicsTest, ABodyMayOutliveItsNodeAndItsScene) {
    const auto survivor = PhysicsBody::box({10, 10});
    place(survivor, {0, 0});
    step();
    enter(Scene::create());
    step();
    // Its node and world are gone, so the body has to accept the change without reaching for
    // either.
    survivor->setEnabled(true);
    EXPECT_EQ(survivor->getNode(), nullptr);
}

}  // namespace
