#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

class DrawList;
class TouchRouter;
class Window;

/// How the design size meets a window of another shape.
enum class Fit {
    kShowAll,     ///< letter-boxed
    kFixedWidth,  ///< the width fills the window and the visible height follows its shape
};

/// Runs one scene at a time in steps of equal length, draws it and feeds it the input. The host owns the one director;
/// everything else reaches it through director(). A step runs the main-thread queue, the actions, the animations, the
/// schedules and the scene's world, in that order, and then changes scene if that was asked for.
class Director {
public:
    Director();
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    static bool exists();

    // The window

    Window* getWindow() const { return m_window.get(); }
    void setWindow(std::unique_ptr<Window> window);
    /// Opens a window of the default size; false when there is no display.
    bool openWindow(const std::string& title);
    /// The window's size in the display's own units; the design size when there is no window.
    Size getFrameSize() const;
    /// Fixes the visible size. When the window is resized later, that area is scaled and letter-boxed.
    void setDesignSize(Size design, Fit fit);
    /// The visible area in design pixels; its origin is (0, 0).
    Size getWindowSize() const { return m_viewSize; }

    // Scenes

    Scene* getRunningScene() const { return m_scene; }
    /// Takes effect at the end of the step; of two replacements the last wins. The first scene enters at once.
    void replaceScene(RefPtr<Scene> scene);
    Scene* getNextScene() const { return m_nextScene; }
    /// Lets the running scene exit and drops everything that is pending.
    void endScene();

    // Time

    PROPERTY(double, FrameInterval, 1.0 / 60);
    /// Shrinks dt for actions, animations, schedules and physics, never the number of steps.
    PROPERTY(float, TimeScale, 1);
    /// While false the host neither steps nor draws.
    PROPERTY(bool, Animating, true);
    /// Calls the closure after a delay that no pause and no change of scene touches.
    void after(float seconds, std::function<void()> closure);
    uint64_t getStepCount() const { return m_stepCount; }

    void step();
    /// The part of a step that takes no game time: the main-thread queue, then any change of scene.
    void settle();
    /// Draws the running scene into the window; the caller presents or saves it.
    void draw();

    // Input, in window coordinates

    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void cancelTouch();
    /// The nodes that claimed the touch under way, topmost first.
    std::vector<RefPtr<Node>> getTouchClaimers() const;
    PROPERTY(Vec2, Tilt);

    Node* getTextFocus() const { return m_textFocus; }
    /// Null ends text input.
    void setTextFocus(Node* node);
    void typeText(std::string_view text);
    void pressEditKey(EditKey key);

    /// Keeps an object alive to the end of the frame.
    void holdUntilFrameEnd(RefPtr<Ref> object) { m_held.push_back(std::move(object)); }

private:
    void collectStepping(Node& node);
    void changeScene();
    void leaveScene();
    void endFrame();

    std::unique_ptr<Window> m_window;
    std::unique_ptr<DrawList> m_drawList;
    std::unique_ptr<TouchRouter> m_touches;
    Size m_viewSize;
    RefPtr<Scene> m_scene;
    RefPtr<Scene> m_nextScene;
    RefPtr<Node> m_timekeeper;  // runs the delays of after()
    WeakPtr<Node> m_textFocus;
    std::vector<RefPtr<Node>> m_stepping;
    std::vector<RefPtr<Ref>> m_held;
    uint64_t m_stepCount = 0;
};

Director& director();
inline Scene* runningScene() {
    return director().getRunningScene();
}
inline Size windowSize() {
    return director().getWindowSize();
}

}  // namespace engine
