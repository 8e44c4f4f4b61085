/*
 * Keeps the tree's links and order, computes transforms and carries nodes into and out of the
 * running scene. Entering takes two passes: enter() goes down the tree and calls onEnter, then
 * finishEntering() calls onEntered. Hooks may change the tree midway, so walks use a snapshot of
 * the children, state is checked again after hooks, and nodes being moved or removed are held by a
 * local reference.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/NodeWork.h"

namespace engine {

namespace {

/// The children of every walk under way, as one stack, so that a walk allocates nothing.
std::vector<RefPtr<Node>> g_walked;

/// Visits the children that the parent has now, skipping those that a visit before them took away.
template <typename Visit>
void forEachChild(Node& parent, Visit visit) {
    // A nested walk stacks its children above this range and cuts them off when done. Entries are
    // reached by index because such a walk may reallocate the vector.
    const size_t first = g_walked.size();
    g_walked.insert(g_walked.end(), parent.getChildren().begin(), parent.getChildren().end());
    for (size_t i = first, end = g_walked.size(); i < end; ++i) {
        const RefPtr<Node> child = std::move(g_walked[i]);
        if (child->getParent() == &parent) visit(*child);
    }
    g_walked.resize(first);
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    if (m_hasListened) stopListeningToAll();
    setAttachment(nullptr);
    // A child that is referenced elsewhere outlives its parent and must not keep a dangling
    // pointer to it.
    for (const RefPtr<Node>& child : m_children) child->m_parent = nullptr;
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->m_localZ);
}

void Node::addChild(Node* child, int z, int tag) {
    if (child) child->setTag(tag);
    addChild(child, z);
}

void Node::addChild(Node* child, int z) {
    if (!child) return;
    const RefPtr<Node> held = child;
    // No cleanup here, so actions and schedules survive a move between parents.
    child->removeFromParent(false);
    child->m_parent = this;
    child->m_localZ = z;
    insertSorted(held);
    if (!m_running) return;
    child->enter();
    // While this node still awaits its own second pass, that pass will reach the child; after it,
    // the child has to finish here.
    if (!m_awaitsEntered) child->finishEntering();
}

void Node::insertSorted(RefPtr<Node> child) {
    // The upper bound lies behind equal siblings: among z values 1, 2, 2, 5 a new 2 goes just
    // before the 5.
    const auto place = std::upper_bound(m_children.begin(), m_children.end(), child->m_localZ,
                                        [](int z, const RefPtr<Node>& sibling) { return z < sibling->m_localZ; });
    m_children.insert(place, std::move(child));
}

void Node::removeChild(Node* child, bool cleanup) {
    // The child is looked for before it is touched, since a caller's pointer may be stale.
    if (std::find(m_children.begin(), m_children.end(), child) == m_children.end()) return;
    const RefPtr<Node> held = child;
    if (Director::exists()) director().holdUntilFrameEnd(held);
    // The exit comes before the unlinking, so exit hooks can still reach the parent and the scene.
    child->exit();
    if (child->m_parent != this) return;  // its exit hook has removed or moved it
    if (cleanup) child->cleanUp();
    child->m_parent = nullptr;
    std::erase(m_children, child);
}

void Node::removeAllChildren() {
    forEachChild(*this, [this](Node& child) { removeChild(&child); });
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

Scene* Node::getScene() {
    return m_parent ? m_parent->getScene() : dynamic_cast<Scene*>(this);
}

Node* Node::getChildByTag(int tag) const {
    for (const RefPtr<Node>& child : m_children) {
        if (child->m_Tag == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
    for (const RefPtr<Node>& child : m_children) {
        if (child->m_Name == name) return child;
    }
    return nullptr;
}

Node* Node::findByName(std::string_view name) {
    if (m_Name == name) return this;
    for (const RefPtr<Node>& child : m_children) {
        if (Node* found = child->findByName(name)) return found;
    }
    return nullptr;
}

void Node::setLocalZ(int z) {
    if (std::exchange(m_localZ, z) == z || !m_parent) return;
    // The parent's reference, dropped by the erase, may be the only one.
    RefPtr<Node> held = this;
    std::erase(m_parent->m_children, this);
    m_parent->insertSorted(std::move(held));
}

void Node::setContentSize(Size size) {
    if (std::exchange(m_contentSize, size) != size) onContentSizeChanged();
}

Affine Node::toParentTransform() const {
    const Vec2 pivot = m_contentSize.at(m_Anchor.x, m_Anchor.y);
    Affine transform = Affine::of(m_PlacedByOrigin ? m_Position + pivot : m_Position, m_Rotation, {m_ScaleX, m_ScaleY});
    // Shifts the translation so that the pivot lands on the position. With size 100 by 50, a
    // centre anchor, position (200, 100) and scale 2, the pivot is (50, 25) and the node's corner
    // lands at (100, 50).
    const Vec2 origin = transform.apply(-pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Affine Node::toWorldTransform() const {
    return m_parent ? m_parent->toWorldTransform() * toParentTransform() : toParentTransform();
}

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

void Node::setOpacity(int opacity) {
    // Clamping comes before the narrowing cast, which would turn 300 into 44.
    m_color.a = static_cast<uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::listen(std::string_view event, EventHandler handler, Hearing hearing) {
    // The first call has nothing to replace and so skips the search through the listeners.
    if (std::exchange(m_hasListened, true)) stopListening(event);
    Events::addFor(this, event, std::move(handler), hearing);
}

void Node::setAttachment(RefPtr<NodeAttachment> attachment) {
    if (attachment == m_attachment) return;
    if (const RefPtr<NodeAttachment> old = std::exchange(m_attachment, nullptr)) {
        if (m_running) old->onNodeExit();
        old->m_node = nullptr;
    }
    if (!attachment) return;
    // An attachment has one node at a time; its former node lets go first, which also runs its
    // exit hook if that node is running.
    if (attachment->m_node) attachment->m_node->setAttachment(nullptr);
    m_attachment = attachment;
    attachment->m_node = this;
    if (m_running) attachment->onNodeEnter();
}

void Node::enter() {
    if (m_running) return;
    // The flags are set before any hook runs, so a child added by a hook enters at once but leaves
    // onEntered to the second pass.
    m_running = m_hasEntered = m_awaitsEntered = true;
    if (m_attachment) m_attachment->onNodeEnter();
    forEachChild(*this, [this](Node& child) {
        // A hook may have taken this node out of the scene again, and then the remaining children
        // must not enter.
        if (m_running) child.enter();
    });
    if (m_running) onEnter();
}

void Node::finishEntering() {
    // Skips nodes that have finished already or have left since enter(), so onEntered runs at most
    // once per entry.
    if (!std::exchange(m_awaitsEntered, false)) return;
    forEachChild(*this, [](Node& child) { child.finishEntering(); });
    if (m_running) onEntered();
}

void Node::exit() {
    if (!m_running) return;
    // Cleared first, so that a hook that removes this node again finds it already out and does not
    // repeat the exit.
    m_running = m_awaitsEntered = false;
    if (m_attachment) m_attachment->onNodeExit();
    if (director().getTextFocus() == this) director().setTextFocus(nullptr);
    forEachChild(*this, [](Node& child) { child.exit(); });
    onExit();
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    forEachChild(*this, [](Node& child) { child.cleanUp(); });
}

}  // namespace engine
