#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A button built in code from two nodes, anchored at its centre. It acts when a touch is released inside it.
class MenuItem : public Node {
public:
    static RefPtr<MenuItem> create(RefPtr<Node> normal, RefPtr<Node> pressed, std::function<void()> onTap) {
        return make<MenuItem>(std::move(normal), std::move(pressed), std::move(onTap));
    }
    /// Without a pressed look the normal one is shown a little smaller.
    bool init(RefPtr<Node> normal, RefPtr<Node> pressed, std::function<void()> onTap);

    void setEnabled(bool enabled) { setTouchMode(enabled ? TouchMode::kSwallow : TouchMode::kOff); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void showPressed(bool pressed);

    RefPtr<Node> m_normal;
    RefPtr<Node> m_pressed;
    std::function<void()> m_onTap;
};

/// A layer of menu items; it starts with its origin at the window's centre.
class Menu : public Layer {
public:
    static RefPtr<Menu> create(const std::vector<RefPtr<MenuItem>>& items) { return make<Menu>(items); }
    bool init(const std::vector<RefPtr<MenuItem>>& items);
};

}  // namespace engine
