#pragma once

namespace engine {
class Node;
}

/// The spinner that says "let go for more" while a paged list is pulled beyond its end. The lists of a screen share
/// one.
class PreloadTips {
public:
    /// Puts it near the bottom of `parent`, hidden.
    void addTo(engine::Node* parent);
    void show(bool shown);

private:
    engine::Node* m_spinner = nullptr;
};
