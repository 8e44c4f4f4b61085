#pragma once

#include <vector>

#include "engine/scene/Node.h"

struct cpBody;
struct cpShape;

namespace engine {

class PhysicsWorld;

/// A rigid body that belongs to a node: `node->setAttachment(PhysicsBody::box({36, 70}))`. It takes part in the world
/// while its node is in a running PhysicsScene.
///
/// The body sits at its node's position plus its offset, turns with the node and follows every ancestor, but no scale
/// changes its size. The world never turns a body. A moving body carries its node along; a fixed one only follows.
/// Anything may be changed at any time, also from a contact callback.
class PhysicsBody : public NodeAttachment {
public:
    using Mask = unsigned;
    static constexpr Mask kEverything = ~0u;

    /// A solid, moving box.
    static RefPtr<PhysicsBody> box(Size size);
    /// A hollow, fixed box: only its four edges touch. Each reaches `border` to either side.
    static RefPtr<PhysicsBody> edgeBox(Size size, float border = 1);
    /// A solid, fixed disc.
    static RefPtr<PhysicsBody> fixedCircle(float radius);
    /// The node's body; null when it has none.
    static PhysicsBody* of(const Node* node);

    /// Has no shape; use the functions above.
    PhysicsBody(Size size, bool moving);
    ~PhysicsBody() override;

    PROPERTY(int, Tag);
    PROPERTY(Vec2, Offset);
    /// Without gravity a body keeps its velocity.
    PROPERTY(bool, GravityEnabled, true);
    Size getSize() const { return m_size; }

    /// Two bodies push each other when each one's category meets the other's collision mask, and their contact is
    /// reported when each one's category meets the other's contact-test mask. All three start as kEverything.
    void setMasks(Mask category, Mask collision, Mask contactTest);
    void setContactTestMask(Mask contactTest) { setMasks(m_category, m_collision, contactTest); }
    Mask getCategoryMask() const { return m_category; }
    Mask getCollisionMask() const { return m_collision; }
    Mask getContactTestMask() const { return m_contactTest; }

    /// Disabling ends the body's contacts; enabling it where it overlaps gives new ones.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    /// A fixed body has neither velocity nor mass; setting them does nothing.
    Vec2 getVelocity() const;
    void setVelocity(Vec2 velocity);
    void setMass(float mass);
    /// Both start at 0.5.
    void setMaterial(float friction, float restitution);

private:
    friend class PhysicsWorld;

    void onNodeEnter() override;
    void onNodeExit() override;
    void addShape(cpShape* shape);
    bool pushes(const PhysicsBody& other) const;
    bool reportsContactWith(const PhysicsBody& other) const;
    void leaveWorld();
    /// Puts the body where its node is.
    void followNode();
    /// Moves the node as far as the step has moved the body, unless the node has been placed since followNode().
    void carryNode();

    cpBody* m_body;
    std::vector<cpShape*> m_shapes;
    const Size m_size;
    const bool m_moving;
    Mask m_category = kEverything;
    Mask m_collision = kEverything;
    Mask m_contactTest = kEverything;
    bool m_enabled = true;
    PhysicsWorld* m_world = nullptr;  // while the node is in the running scene
    bool m_simulated = false;         // the world holds this body
    bool m_stepped = false;           // it has been through the current step
    Vec2 m_nodeBeforeStep{};
    Vec2 m_bodyBeforeStep{};
};

}  // namespace engine
