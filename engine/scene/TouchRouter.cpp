/*
 * Offers a new touch to the visible nodes, keeps those that accept it as claimers, and passes
 * moves, the end or a cancel on to them. Claimers are held weakly, so a touch keeps no node alive
 * between events; during an event strong copies do, whatever a handler removes.
 */
#include "engine/scene/TouchRouter.h"

#include <algorithm>

#include "engine/scene/DrawList.h"

namespace engine {

namespace {

// Goes backwards through the draw list, so what is drawn last is offered the touch first.
std::vector<RefPtr<Node>> inOrderOfOffer(const DrawList& visible, Vec2 location) {
    std::vector<RefPtr<Node>> nodes;
    for (auto item = visible.items().rbegin(); item != visible.items().rend(); ++item) {
        const bool clippedAway = item->clip && !item->clip->contains(location);
        if (item->node->getTouchMode() != TouchMode::kOff && !clippedAway) nodes.emplace_back(item->node);
    }
    // Moves leftover nodes behind the others; being stable, it keeps the order within both groups.
    std::stable_partition(nodes.begin(), nodes.end(),
                          [](const Node* node) { return node->getTouchMode() != TouchMode::kLeftover; });
    return nodes;
}

}  // namespace

void TouchRouter::begin(const DrawList& visible, Vec2 location) {
    m_touch = {location, location};
    for (const RefPtr<Node>& node : inOrderOfOffer(visible, location)) {
        const TouchMode mode = node->getTouchMode();
        // Asked again for each node, because an earlier handler may have changed, paused or
        // removed it.
        if (mode == TouchMode::kOff || !node->isRunning() || node->isPaused() || !node->onTouchBegan(m_touch)) continue;
        m_claimers.emplace_back(node);
        if (mode == TouchMode::kSwallow) return;
    }
}

void TouchRouter::move(Vec2 location) {
    moveTo(location);
    for (const RefPtr<Node>& node : claimers()) {
        if (node->isRunning()) node->onTouchMoved(m_touch);
    }
}

void TouchRouter::end(Vec2 location) {
    moveTo(location);
    const auto nodes = claimers();
    // Cleared before the handlers run, so that the old claims are already gone if one of them
    // reaches the router again.
    m_claimers.clear();
    for (const RefPtr<Node>& node : nodes) {
        if (node->isRunning()) node->onTouchEnded(m_touch);
    }
}

void TouchRouter::cancel() {
    const auto nodes = claimers();
    m_claimers.clear();
    for (const RefPtr<Node>& node : nodes) {
        if (node->isRunning()) node->onTouchCancelled(m_touch);
    }
}

std::vector<RefPtr<Node>> TouchRouter::claimers() const {
    std::vector<RefPtr<Node>> nodes;
    for (const WeakPtr<Node>& claimer : m_claimers) {
        if (claimer) nodes.push_back(claimer.lock());
    }
    return nodes;
}

void TouchRouter::moveTo(Vec2 location) {
    m_touch.previous = std::exchange(m_touch.location, location);
}

}  // namespace engine
