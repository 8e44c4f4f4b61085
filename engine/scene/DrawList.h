#pragma once

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// The visible nodes of a tree, back to front, each with its place, tint and clip. Drawing and touches both use it,
/// so what looks topmost is what gets touched. It borrows the nodes and is valid until the tree changes.
class DrawList {
public:
    struct Item {
        Node* node;
        DrawState state;
        std::optional<Rect> clip;
        float globalZ;
        size_t order;
    };

    void build(Node& root);
    void draw(Renderer& renderer) const;
    const std::vector<Item>& items() const { return m_items; }

private:
    void add(Node& node, const Item& above);

    std::vector<Item> m_items;
    bool m_hasLifted = false;
};

}  // namespace engine
