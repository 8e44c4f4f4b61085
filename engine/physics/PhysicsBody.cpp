/*
 * Ties a Chipmunk body and its shapes to a node. The factories build the shapes, entering a
 * physics scene puts the body into that scene's world, and leaving, disabling or destroying takes
 * it out. In a step the world calls followNode() to place the body, lets the library move it, then
 * calls carryNode() to hand the travel back. Both share m_nodeBeforeStep and m_bodyBeforeStep, so
 * that order matters.
 */
#include "engine/physics/PhysicsBody.h"

#include <chipmunk/chipmunk.h>

#include <algorithm>
#include <array>

#include "engine/physics/PhysicsScene.h"

namespace engine {
namespace {

constexpr float kDensity = 0.1f;
constexpr float kDefaultFriction = 0.5f;
constexpr float kDefaultRestitution = 0.5f;
// The library aborts on a body without mass and on a box without area.
constexpr float kLeastMass = 0.001f;
constexpr float kLeastSide = 0.01f;

cpVect toChipmunk(Vec2 v) {
    return {v.x, v.y};
}
Vec2 toVec2(cpVect v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

// Chipmunk calls this for moving bodies during a step. The user data is the PhysicsBody that the
// constructor stored there.
void updateVelocity(cpBody* body, cpVect gravity, cpFloat damping, cpFloat dt) {
    const bool falls = static_cast<const PhysicsBody*>(cpBodyGetUserData(body))->getGravityEnabled();
    cpBodyUpdateVelocity(body, falls ? gravity : cpvzero, damping, dt);
}

/// How a node's parent lies in the scene. The scene's own placing is left out.
struct Surroundings {
    Affine toScene;
    float rotation = 0;
};

// Climbs until it meets the node without a parent, which is the scene. Outer transforms go on the
// left, so that the nearest parent applies first.
Surroundings surroundingsOf(const Node& node) {
    Surroundings around;
    for (const Node* up = node.getParent(); up && up->getParent(); up = up->getParent()) {
        around.toScene = up->toParentTransform() * around.toScene;
        around.rotation += up->getRotation();
    }
    return around;
}

}  // namespace

RefPtr<PhysicsBody> PhysicsBody::box(Size size) {
    auto body = make<PhysicsBody>(size, true);
    body->addShape(cpBoxShapeNew(body->m_body, std::max(size.width, kLeastSide), std::max(size.height, kLeastSide), 0));
    // A box of 36 by 70 weighs 2520 * 0.1 = 252; an empty one gets kLeastMass.
    body->setMass(size.width * size.height * kDensity);
    return body;
}

RefPtr<PhysicsBody> PhysicsBody::edgeBox(Size size, float border) {
    auto body = make<PhysicsBody>(size, false);
    const double x = std::max(size.width, kLeastSide) / 2;
    const double y = std::max(size.height, kLeastSide) / 2;
    const std::array<cpVect, 4> corners{{{-x, -y}, {x, -y}, {x, y}, {-x, y}}};
    for (size_t i = 0; i < corners.size(); ++i) {
        body->addShape(cpSegmentShapeNew(body->m_body, corners[i], corners[(i + 1) % corners.size()], border));
    }
    return body;
}

RefPtr<PhysicsBody> PhysicsBody::fixedCircle(float radius) {
    auto body = make<PhysicsBody>(Size{2 * radius, 2 * radius}, false);
    body->addShape(cpCircleShapeNew(body->m_body, radius, cpvzero));
    return body;
}

PhysicsBody* PhysicsBody::of(const Node* node) {
    return node ? dynamic_cast<PhysicsBody*>(node->getAttachment()) : nullptr;
}

// Fixed bodies are kinematic, not static, because they move with their nodes all the time.
PhysicsBody::PhysicsBody(Size size, bool moving)
    : m_body(moving ? cpBodyNew(1, INFINITY) : cpBodyNewKinematic()), m_size(size), m_moving(moving) {
    cpBodySetUserData(m_body, this);
    if (moving) cpBodySetVelocityUpdateFunc(m_body, updateVelocity);
}

PhysicsBody::~PhysicsBody() {
    // The space must let go of the shapes and the body before they are freed, or it would keep
    // dangling pointers.
    leaveWorld();
    for (cpShape* shape : m_shapes) cpShapeFree(shape);
    cpBodyFree(m_body);
}

void PhysicsBody::addShape(cpShape* shape) {
    cpShapeSetFriction(shape, kDefaultFriction);
    cpShapeSetElasticity(shape, kDefaultRestitution);
    m_shapes.push_back(shape);
    setMasks(m_category, m_collision, m_contactTest);
}

void PhysicsBody::setMasks(Mask category, Mask collision, Mask contactTest) {
    m_category = category;
    m_collision = collision;
    m_contactTest = contactTest;
    // Lets the library skip the pairs that can neither push nor report; shapes of one group never meet.
    constexpr cpGroup kFixedBodies = 1;
    // This is wider than either rule. Given category 1, collision 2, test 0 against category 2,
    // collision 0, test 1, the pair passes here although pushes() and reportsContactWith() both
    // refuse it, so onShapesTouch() asks them again.
    const cpShapeFilter filter{m_moving ? CP_NO_GROUP : kFixedBodies, category, collision | contactTest};
    for (cpShape* shape : m_shapes) cpShapeSetFilter(shape, filter);
}

bool PhysicsBody::pushes(const PhysicsBody& other) const {
    return (m_category & other.m_collision) && (other.m_category & m_collision);
}

bool PhysicsBody::reportsContactWith(const PhysicsBody& other) const {
    return (m_category & other.m_contactTest) && (other.m_category & m_contactTest);
}

// onNodeEnter() passes the current value back in to join the world. The check on m_simulated keeps
// a body from being added twice.
void PhysicsBody::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled) {
        leaveWorld();
    } else if (m_world && !m_simulated) {
        m_world->add(this);
    }
}

Vec2 PhysicsBody::getVelocity() const {
    return toVec2(cpBodyGetVelocity(m_body));
}

void PhysicsBody::setVelocity(Vec2 velocity) {
    if (m_moving) cpBodySetVelocity(m_body, toChipmunk(velocity));
}

void PhysicsBody::setMass(float mass) {
    if (m_moving) cpBodySetMass(m_body, std::max(mass, kLeastMass));
}

void PhysicsBody::setMaterial(float friction, float restitution) {
    for (cpShape* shape : m_shapes) {
        cpShapeSetFriction(shape, friction);
        cpShapeSetElasticity(shape, restitution);
    }
}

void PhysicsBody::onNodeEnter() {
    auto* scene = dynamic_cast<PhysicsScene*>(getNode()->getScene());
    m_world = scene ? &scene->getPhysicsWorld() : nullptr;
    setEnabled(m_enabled);
}

void PhysicsBody::onNodeExit() {
    leaveWorld();
    m_world = nullptr;
}

void PhysicsBody::leaveWorld() {
    if (m_simulated) m_world->remove(this);
}

void PhysicsBody::followNode() {
    const Node& node = *getNode();
    const Surroundings around = surroundingsOf(node);
    // Nodes count degrees and turn the opposite way to Chipmunk's radians. A node at 30 under a
    // parent at 60 gives -90 degrees, which swings an offset of (10, 0) to (0, -10).
    const double angle = -(around.rotation + node.getRotation()) * kRadiansPerDegree;
    const Vec2 offset = toVec2(cpvrotate(toChipmunk(getOffset()), cpvforangle(angle)));
    m_nodeBeforeStep = node.getPosition();
    m_bodyBeforeStep = around.toScene.apply(m_nodeBeforeStep) + offset;
    cpBodySetAngle(m_body, angle);
    cpBodySetPosition(m_body, toChipmunk(m_bodyBeforeStep));
}

void PhysicsBody::carryNode() {
    Node& node = *getNode();
    if (!m_moving || node.getPosition() != m_nodeBeforeStep) return;
    // The body was placed at exactly m_bodyBeforeStep, so one that has not moved gives zero and
    // its node does not drift.
    const Vec2 travel = toVec2(cpvsub(cpBodyGetPosition(m_body), toChipmunk(m_bodyBeforeStep)));
    Affine toParent = surroundingsOf(node).toScene.inverse();
    // Travel is a distance, not a place, so the shift must go. Under a parent at (100, 0) with
    // scale 2, a travel of 4 becomes 2; with the shift it would become -48.
    toParent.tx = toParent.ty = 0;
    node.setPosition(m_nodeBeforeStep + toParent.apply(travel));
}

}  // namespace engine
