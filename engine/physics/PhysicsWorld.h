#pragma once

#include <functional>
#include <vector>

#include "engine/physics/PhysicsBody.h"

struct cpArbiter;
struct cpSpace;

namespace engine {

/// Two bodies that have begun to touch, in no particular order.
struct PhysicsContact {
    PhysicsBody* first;
    PhysicsBody* second;
};

/// Moves the bodies of a PhysicsScene and reports their contacts.
///
/// A step moves the bodies, reports each pair that has begun to touch, and only then moves the nodes. So a contact
/// callback sees the nodes where they were before they touched, and a position that it sets stands. Two fixed bodies
/// never touch.
class PhysicsWorld {
public:
    using ContactListener = std::function<void(const PhysicsContact&)>;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    PROPERTY(Vec2, Gravity);
    void setContactListener(ContactListener listener) { m_listener = std::move(listener); }

    void step(float dt);
    /// The upright box round each shape, as of the last step.
    std::vector<Rect> getShapeBounds() const;

private:
    friend class PhysicsBody;

    struct Pair {
        PhysicsBody* first;
        PhysicsBody* second;
        bool reported;
        bool touching;  // found again in the current step
    };

    static unsigned char onShapesTouch(cpArbiter* arbiter, cpSpace* space, void* world);
    void add(PhysicsBody* body);
    void remove(PhysicsBody* body);
    void noteTouch(PhysicsBody* first, PhysicsBody* second);
    void reportNewContacts();

    cpSpace* m_space;
    std::vector<PhysicsBody*> m_bodies;
    std::vector<Pair> m_pairs;
    ContactListener m_listener;
};

}  // namespace engine
