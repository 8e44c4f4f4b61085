/*
 * Flattens a node tree into a list by a depth-first walk that hands transform, tint, clip and
 * global z down from parent to child, then draws that list in order. The list is sorted only when
 * the walk met a lifted node.
 */
#include "engine/scene/DrawList.h"

#include <algorithm>
#include <tuple>

namespace engine {

void DrawList::build(Node& root) {
    m_items.clear();
    m_hasLifted = false;
    add(root, {});
    if (!m_hasLifted) return;
    // The walk index breaks ties, since std::sort alone may reorder nodes of equal global z.
    std::sort(m_items.begin(), m_items.end(),
              [](const Item& a, const Item& b) { return std::tie(a.globalZ, a.order) < std::tie(b.globalZ, b.order); });
}

void DrawList::add(Node& node, const Item& above) {
    if (!node.isVisible()) return;
    Item item{&node,
              {above.state.transform * node.toParentTransform(), above.state.color * node.getColor()},
              above.clip,
              above.globalZ};
    // Under a parent at 5, a node at 0 or 5 stays in the parent's group; one at 3 is lifted.
    if (node.getGlobalZ() != 0 && node.getGlobalZ() != above.globalZ) {
        item.globalZ = node.getGlobalZ();
        item.clip.reset();
        m_hasLifted = true;
    }

    Item forChildren = item;
    if (!node.getTintsChildren()) forChildren.state.color = above.state.color;
    if (node.getClipsChildren()) {
        const Rect own = item.state.transform.apply(Rect::of(node.getContentSize()));
        forChildren.clip = item.clip ? item.clip->overlap(own) : own;
    }

    auto child = node.getChildren().begin();
    const auto end = node.getChildren().end();
    // Children are sorted by local z, so this stops at the first one that belongs in front of the
    // node.
    for (; child != end && (*child)->getLocalZ() < 0; ++child) add(**child, forChildren);
    item.order = m_items.size();
    m_items.push_back(item);
    for (; child != end; ++child) add(**child, forChildren);
}

void DrawList::draw(Renderer& renderer) const {
    for (const Item& item : m_items) {
        if (item.state.color.a == 0) continue;
        renderer.setClip(item.clip);
        item.node->draw(renderer, item.state);
    }
}

}  // namespace engine
