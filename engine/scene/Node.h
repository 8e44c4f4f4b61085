#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Events.h"
#include "engine/core/Geometry.h"
#include "engine/core/Property.h"
#include "engine/core/Ref.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Input.h"

namespace engine {

class Node;
class Renderer;
class Scene;
struct DrawState;

/// Something that belongs to one node and follows it into and out of the running scene, such as a physics body.
class NodeAttachment : public Ref {
public:
    /// Null once the attachment has been replaced or its node is gone.
    Node* getNode() const { return m_node; }

protected:
    /// Called when the node enters, or at once when attached to a running node.
    virtual void onNodeEnter() = 0;
    /// Called when the node exits, or at once when taken from a running node.
    virtual void onNodeExit() = 0;

private:
    friend class Node;
    Node* m_node = nullptr;
};

/// One element of the scene tree. A parent owns its children, which are placed from its bottom-left corner; y is up
/// and rotation is clockwise in degrees. Drawing order is global z, then local z, then arrival; children with a
/// negative z lie behind their parent. A node is "running" while it is in the running scene; only then do its actions
/// and schedules advance. The tree may be changed at any time, also from inside a hook, a handler or an action.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;
    static constexpr int kForever = -1;

    static RefPtr<Node> create() { return make<Node>(); }
    Node();
    ~Node() override;

    // The tree

    /// Without `z` and `tag` the child keeps its own. A child that has a parent is moved from there.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    /// Adds the child and hands it back: `m_icon = add(Sprite::create("icon.png"), kIconZ);`.
    template <typename T>
    T* add(const RefPtr<T>& child, int z = 0) {
        addChild(child, z);
        return child;
    }
    /// Removing a null or foreign child, or an absent tag or name, does nothing. A removed node lives to the end of
    /// the frame. `cleanup` also stops its and its descendants' actions and schedules.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag) { removeChild(getChildByTag(tag)); }
    void removeChildByName(std::string_view name) { removeChild(getChildByName(name)); }
    void removeAllChildren();
    void removeFromParent(bool cleanup = true);

    Node* getParent() const { return m_parent; }
    /// The scene at the root of this node's tree, or null.
    Scene* getScene();
    /// In drawing order. Walk a copy when the walk may add or remove children.
    const std::vector<RefPtr<Node>>& getChildren() const { return m_children; }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    /// This node or its first descendant of that name, depth first; null when there is none.
    Node* findByName(std::string_view name);

    PROPERTY(int, Tag, kNoTag);
    PROPERTY(std::string, Name);
    PROPERTY(RefPtr<Ref>, UserObject);
    /// A node whose global z is 0 takes its parent's; any other lifts it out of its ancestors' order and clipping.
    PROPERTY(float, GlobalZ);
    int getLocalZ() const { return m_localZ; }
    /// A changed z puts the node last among the siblings of that z.
    void setLocalZ(int z);

    // Placing

    PROPERTY(Vec2, Position);
    void setPosition(float x, float y) { m_Position = {x, y}; }
    float getPositionX() const { return m_Position.x; }
    float getPositionY() const { return m_Position.y; }
    void setPositionX(float x) { m_Position.x = x; }
    void setPositionY(float y) { m_Position.y = y; }
    /// The point of the content, as fractions of its size, that lies at the position and that it turns about.
    PROPERTY(Vec2, Anchor);
    /// Places the node by its bottom-left corner whatever the anchor; layers and menus do.
    PROPERTY(bool, PlacedByOrigin);
    PROPERTY(float, Rotation);
    PROPERTY(float, ScaleX, 1);
    PROPERTY(float, ScaleY, 1);
    float getScale() const { return m_ScaleX; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) {
        m_ScaleX = x;
        m_ScaleY = y;
    }
    Size getContentSize() const { return m_contentSize; }
    void setContentSize(Size size);

    Affine toParentTransform() const;
    Affine toWorldTransform() const;
    /// From this node's own coordinates to the window's, and back.
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
    /// The node's position in window coordinates.
    Vec2 getWorldPosition() const { return m_parent ? m_parent->toWorld(m_Position) : m_Position; }
    /// The upright box around the content, in the parent's coordinates.
    Rect getBoundingBox() const { return toParentTransform().apply(Rect::of(m_contentSize)); }
    bool containsWorldPoint(Vec2 world) const { return Rect::of(m_contentSize).contains(toLocal(world)); }

    // Looks

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// Visible, and so are all of its ancestors.
    bool isShown() const;
    /// The tint; its alpha is the opacity, which setColor leaves alone.
    Color getColor() const { return m_color; }
    void setColor(Color color) { m_color = color.withAlpha(m_color.a); }
    int getOpacity() const { return m_color.a; }
    void setOpacity(int opacity);
    /// Whether tint and opacity also apply to the children.
    PROPERTY(bool, TintsChildren, true);
    /// Children are drawn and touched only inside the (upright) content rectangle.
    PROPERTY(bool, ClipsChildren);

    // Time

    bool isRunning() const { return m_running; }
    /// False once the node has left the running scene, until it enters again.
    bool isOpen() const { return m_running || !m_hasEntered; }
    /// Pause holds this node's own actions, schedules, touches and listeners, not its children's.
    virtual void pause() { m_paused = true; }
    virtual void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    /// The action takes its first step on the next tick in which the node is running.
    void run(ActionPtr action, int tag = kNoTag);
    /// Calls the closure after a delay, unless the node has been cleaned up by then. It is an action.
    void after(float seconds, std::function<void()> closure, int tag = kNoTag);
    void stopActionByTag(int tag);
    void stopAllActions();
    int countRunningActions() const;

    /// Calls back every `interval` seconds (0: every step) with the time since the last call, `repeat` + 1 times.
    /// Scheduling a key again only changes its interval.
    void schedule(std::string_view key, float interval, std::function<void(float)> callback, int repeat = kForever);
    void unschedule(std::string_view key);
    void unscheduleAll();

    /// Ties a closure that comes back later to this node: it does nothing once the node is gone or has left the scene.
    template <typename F>
    auto whileOpen(F closure) {
        return [node = WeakPtr<Node>(this), closure = std::move(closure)](auto&&... args) {
            const RefPtr<Node> held = node.lock();
            if (held && held->isOpen()) closure(std::forward<decltype(args)>(args)...);
        };
    }

    // Events and input

    /// Replaces this node's earlier listener of that event. The listener goes with the node.
    void listen(std::string_view event, EventHandler handler, Hearing hearing = Hearing::kWhileActive);
    void stopListening(std::string_view event) { Events::removeFor(this, event); }
    void stopListeningToAll() { Events::removeFor(this, {}); }

    PROPERTY(TouchMode, TouchMode, TouchMode::kOff);
    /// True claims the touch: its moves and its end or cancel then come here. A plain node claims every touch.
    virtual bool onTouchBegan(const Touch&) { return true; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    /// Calls back every `interval` seconds, whatever the time scale, with the device's tilt in g (x to the right).
    void listenToTilt(float interval, std::function<void(Vec2)> callback);

    /// Typed text comes here while the node has the director's text focus.
    virtual void onText(std::string_view) {}
    virtual void onEditKey(EditKey) {}

    NodeAttachment* getAttachment() const { return m_attachment; }
    void setAttachment(RefPtr<NodeAttachment> attachment);

protected:
    /// The entry and exit hooks need not call their base. onEnter runs after the children that are there have entered,
    /// and onEntered right after it, or, when a whole scene enters, after all of the scene's onEnter hooks.
    virtual void onEnter() {}
    virtual void onEntered() {}
    /// Runs after the children have exited.
    virtual void onExit() {}
    virtual void onContentSizeChanged() {}
    virtual void draw(Renderer&, const DrawState&) {}

    /// For nodes that move by themselves: once turned on, animate() is called every step, also while hidden.
    void setAnimated(bool animated) { m_animated = animated; }
    virtual void animate(float /*dt*/) {}

private:
    friend class Director;
    friend class DrawList;
    struct RunningAction;
    struct Timer;

    void insertSorted(RefPtr<Node> child);
    void enter();
    void finishEntering();
    void exit();
    void cleanUp();
    bool isActive() const { return m_running && !m_paused; }
    bool needsSteps() const { return m_animated || !m_actions.empty() || !m_timers.empty(); }
    Timer* findTimer(std::string_view key) const;
    void dropStopped();
    void stepActions(float dt);
    void stepTimers(float dt, float unscaledDt);

    Node* m_parent = nullptr;
    std::vector<RefPtr<Node>> m_children;
    // Stopped entries stay until the end of their pass, so that a step may stop itself or its neighbours.
    std::vector<std::unique_ptr<RunningAction>> m_actions;
    std::vector<std::unique_ptr<Timer>> m_timers;
    RefPtr<NodeAttachment> m_attachment;
    Size m_contentSize;
    Color m_color;
    int m_localZ = 0;
    bool m_visible = true;
    bool m_running = false;
    bool m_hasEntered = false;
    bool m_awaitsEntered = false;
    bool m_paused = false;
    bool m_animated = false;
    bool m_stepping = false;
    bool m_hasListened = false;
};

}  // namespace engine
