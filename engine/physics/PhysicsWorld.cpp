/*
 * Runs a Chipmunk space for the bodies that have joined it. A step places the bodies from their
 * nodes, lets the library move them while onShapesTouch() collects touching pairs, tells the
 * listener of the new pairs, and then moves the nodes. The pair list carries over between steps,
 * which is how a lasting contact is reported once.
 */
#include "engine/physics/PhysicsWorld.h"

#include <chipmunk/chipmunk.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

/// Debian's build of the library greets the user on standard output when the first space is made.
cpSpace* newSpaceQuietly() {
    static bool greeted = false;
    if (std::exchange(greeted, true)) return cpSpaceNew();

    // Flushing here sends earlier output to the real target; the flush after cpSpaceNew() drops
    // the greeting before the real output is put back.
    std::fflush(stdout);
    const int output = dup(STDOUT_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (output >= 0 && nowhere >= 0) dup2(nowhere, STDOUT_FILENO);
    cpSpace* space = cpSpaceNew();
    std::fflush(stdout);
    if (output >= 0) {
        dup2(output, STDOUT_FILENO);
        close(output);
    }
    if (nowhere >= 0) close(nowhere);
    return space;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : m_space(newSpaceQuietly()) {
    constexpr size_t kUsualMostPairs = 64;
    m_pairs.reserve(kUsualMostPairs);
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(m_space);
    // Chipmunk calls this in each step while shapes touch, not just at the first touch, so it can
    // refresh the pairs.
    handler->preSolveFunc = onShapesTouch;
    handler->userData = this;
}

// Each onNodeExit() takes its body off the list, which ends the loop and empties the space before
// it is freed.
PhysicsWorld::~PhysicsWorld() {
    while (!m_bodies.empty()) m_bodies.back()->onNodeExit();
    cpSpaceFree(m_space);
}

void PhysicsWorld::step(float dt) {
    if (dt <= 0) return;
    for (PhysicsBody* body : m_bodies) {
        body->followNode();
        body->m_stepped = true;
    }
    for (Pair& pair : m_pairs) pair.touching = false;
    cpSpaceSetGravity(m_space, {getGravity().x, getGravity().y});
    cpSpaceStep(m_space, dt);
    // A pair that has parted is forgotten, so its next touch counts as new.
    std::erase_if(m_pairs, [](const Pair& pair) { return !pair.touching; });

    // The library forbids changes during its step, so the game hears of the contacts only now.
    reportNewContacts();
    for (PhysicsBody* body : m_bodies) {
        // A body that a callback has just added was placed afresh and has no travel to hand on.
        if (body->m_stepped) body->carryNode();
    }
}

std::vector<Rect> PhysicsWorld::getShapeBounds() const {
    std::vector<Rect> bounds;
    for (const PhysicsBody* body : m_bodies) {
        for (const cpShape* shape : body->m_shapes) {
            const cpBB box = cpShapeGetBB(shape);
            const Vec2 corner(box.l, box.b);
            const Vec2 size = Vec2(box.r, box.t) - corner;
            bounds.push_back({corner.x, corner.y, size.x, size.y});
        }
    }
    return bounds;
}

unsigned char PhysicsWorld::onShapesTouch(cpArbiter* arbiter, cpSpace*, void* world) {
    CP_ARBITER_GET_BODIES(arbiter, firstBody, secondBody);
    auto* a = static_cast<PhysicsBody*>(cpBodyGetUserData(firstBody));
    auto* b = static_cast<PhysicsBody*>(cpBodyGetUserData(secondBody));
    if (a->reportsContactWith(*b)) static_cast<PhysicsWorld*>(world)->noteTouch(a, b);
    // A false result makes the library ignore the collision for this step, so a pair can be
    // reported and still pass through.
    return a->pushes(*b);
}

// Matches either order and bodies, not shapes, so a box that touches two edges of an edgeBox makes
// one pair.
void PhysicsWorld::noteTouch(PhysicsBody* first, PhysicsBody* second) {
    for (Pair& pair : m_pairs) {
        if ((pair.first == first && pair.second == second) || (pair.first == second && pair.second == first)) {
            pair.touching = true;
            return;
        }
    }
    m_pairs.push_back({first, second, false, true});
}

void PhysicsWorld::reportNewContacts() {
    // A callback may remove any pair, so each search starts afresh.
    for (;;) {
        const auto pair = std::ranges::find(m_pairs, false, &Pair::reported);
        if (pair == m_pairs.end()) return;
        if (!pair->first->reportsContactWith(*pair->second)) {  // an earlier callback has changed a mask
            m_pairs.erase(pair);
            continue;
        }
        // This must be set before the call, since the callback may erase the pair and invalidate
        // the iterator. The two references keep the bodies alive meanwhile.
        pair->reported = true;
        const RefPtr<PhysicsBody> first = pair->first;
        const RefPtr<PhysicsBody> second = pair->second;
        if (m_listener) m_listener({first, second});
    }
}

void PhysicsWorld::add(PhysicsBody* body) {
    body->followNode();
    body->m_simulated = true;
    body->m_stepped = false;
    m_bodies.push_back(body);
    cpSpaceAddBody(m_space, body->m_body);
    for (cpShape* shape : body->m_shapes) cpSpaceAddShape(m_space, shape);
}

void PhysicsWorld::remove(PhysicsBody* body) {
    for (cpShape* shape : body->m_shapes) cpSpaceRemoveShape(m_space, shape);
    cpSpaceRemoveBody(m_space, body->m_body);
    body->m_simulated = false;
    std::erase(m_bodies, body);
    // Keeps no pointer to a body that may soon die, and lets it report its contacts anew if it
    // returns.
    std::erase_if(m_pairs, [body](const Pair& pair) { return pair.first == body || pair.second == body; });
}

}  // namespace engine
