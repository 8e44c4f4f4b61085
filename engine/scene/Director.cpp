/*
 * Owns the running scene and drives each frame. step() moves the clock, actions, animations,
 * timers and the scene's world, then carries out a waiting scene change; draw() builds a draw list
 * and hands it to the window's renderer. replaceScene() only queues a scene while another runs, so
 * nodes are not swapped in the middle of a step. Objects dropped on the way are held until
 * endFrame().
 */
#include "engine/scene/Director.h"

#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/platform/Window.h"
#include "engine/render/Font.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Particles.h"
#include "engine/scene/TouchRouter.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

namespace {
constexpr Size kSizeUntilSet{640, 960};
constexpr Events::ListenerId kSpareNone = std::numeric_limits<Events::ListenerId>::max();
Director* g_director = nullptr;
}  // namespace

Director& director() {
    // Valid only while a Director lives; exists() tells.
    return *g_director;
}

bool Director::exists() {
    return g_director != nullptr;
}

Director::Director()
    : m_drawList(std::make_unique<DrawList>()),
      m_touches(std::make_unique<TouchRouter>()),
      m_viewSize(kSizeUntilSet),
      m_timekeeper(Node::create()) {
    g_director = this;
    // Belongs to no scene, so it is entered by hand and step() advances it separately. What
    // after() starts thus outlives a scene change.
    m_timekeeper->enter();
}

Director::~Director() {
    // The scene goes first and the other caches next, because purgeUnused() forgets only textures
    // that nothing else holds. The global pointer goes last, since exit hooks may still call
    // director().
    endScene();
    SkeletonData::purgeCache();
    Particles::purgeCache();
    Picture::forgetSheets();
    Texture::purgeUnused();
    Font::close();
    g_director = nullptr;
}

void Director::setWindow(std::unique_ptr<Window> window) {
    // Blank textures come back empty under a new renderer, so the glyphs are forgotten with the
    // old window.
    Font::forgetGlyphs();
    m_window = std::move(window);
}

bool Director::openWindow(const std::string& title) {
    std::string error;
    setWindow(Window::open({.title = title}, error));
    if (!m_window) log("[Director] %s", error.c_str());
    return m_window != nullptr;
}

Size Director::getFrameSize() const {
    return m_window ? m_window->size() : m_viewSize;
}

void Director::setDesignSize(Size design, Fit fit) {
    const Size frame = getFrameSize();
    // Otherwise the width stays and the height follows the frame: a design 640 wide on a frame of
    // 1080 by 2160 gives a view of 640 by 1280.
    m_viewSize =
        fit == Fit::kShowAll ? design : Size{design.width, std::round(design.width * frame.height / frame.width)};
}

void Director::replaceScene(RefPtr<Scene> scene) {
    if (!scene || scene == m_scene) return;
    Events::spare(scene, scene->m_firstListener);
    // A queued scene that is replaced was never entered, so it is cleaned up without an exit.
    if (m_nextScene && m_nextScene != scene) {
        m_nextScene->cleanUp();
        holdUntilFrameEnd(m_nextScene);
    }
    m_nextScene = std::move(scene);
    // With no scene running there is no step to wait for.
    if (!m_scene) changeScene();
}

void Director::changeScene() {
    leaveScene();
    // An exit hook may have asked for yet another scene, so the next one is taken only now.
    m_scene = std::exchange(m_nextScene, nullptr);
    Events::spare(nullptr, kSpareNone);
    // The scenes have little art in common, so memory holds only what the new one draws.
    Font::forgetGlyphs();
    Texture::releasePixels();
    m_scene->enter();
    m_scene->finishEntering();
}

void Director::leaveScene() {
    if (!m_scene) return;
    // Touches end while the scene's nodes are still entered.
    m_touches->cancel();
    m_scene->exit();
    m_scene->cleanUp();
    // The call may come from one of the scene's own nodes, which must outlive it.
    holdUntilFrameEnd(m_scene);
}

void Director::endScene() {
    leaveScene();
    // Comes after leaveScene(), whose exit hooks may have queued a scene.
    if (m_nextScene) m_nextScene->cleanUp();
    m_scene = m_nextScene = nullptr;
    m_timekeeper->stopAllActions();
    Events::spare(nullptr, kSpareNone);
    Events::removeAll();
    // Waiting closures are dropped, not run, as the scenes they were meant for are gone.
    MainThread::discardPending();
    endFrame();
}

void Director::after(float seconds, std::function<void()> closure) {
    m_timekeeper->after(seconds, std::move(closure));
}

void Director::step() {
    MainThread::runPending();
    ++m_stepCount;
    // Each step moves the clock by the same interval, however long the frame really took.
    Clock::advance(m_FrameInterval);
    const auto unscaledDt = static_cast<float>(m_FrameInterval);
    const float dt = unscaledDt * m_TimeScale;

    // Gets unscaled time, so after() keeps its pace when the game is slowed or sped up.
    m_timekeeper->stepActions(unscaledDt);
    // The list holds references to the nodes, so hooks may add or remove nodes while it is walked;
    // those added meanwhile wait for the next step.
    if (m_scene) collectStepping(*m_scene);
    for (const RefPtr<Node>& node : m_stepping) node->stepActions(dt);
    for (const RefPtr<Node>& node : m_stepping) {
        // An earlier action or animation may have taken the node out of the scene, hence the
        // second check.
        if (node->m_animated && node->isActive()) node->animate(dt);
    }
    for (const RefPtr<Node>& node : m_stepping) node->stepTimers(dt, unscaledDt);
    m_stepping.clear();
    if (m_scene && m_scene->isActive()) m_scene->stepWorld(dt);

    if (m_nextScene) changeScene();
    endFrame();
}

// Does the waiting work of a step without letting time pass.
void Director::settle() {
    MainThread::runPending();
    if (m_nextScene) changeScene();
    endFrame();
}

void Director::collectStepping(Node& node) {
    if (node.needsSteps()) m_stepping.emplace_back(&node);
    for (const RefPtr<Node>& child : node.m_children) collectStepping(*child);
}

void Director::endFrame() {
    // A destructor may hand over more to hold.
    while (!m_held.empty()) {
        // Moved out and popped before it dies at the end of the round, so its destructor finds the
        // list in order when it adds to it.
        const RefPtr<Ref> last = std::move(m_held.back());
        m_held.pop_back();
    }
}

void Director::draw() {
    if (!m_window) return;
    m_window->beginFrame(m_viewSize);
    if (m_scene) {
        m_drawList->build(*m_scene);
        m_drawList->draw(m_window->renderer());
    }
    m_window->renderer().endFrame();
}

void Director::touchBegan(Vec2 location) {
    cancelTouch();
    // A scene that is about to be replaced takes no new touches.
    if (!m_scene || m_nextScene) return;
    // Built anew so that the touch meets the nodes where they are now, not where they were last
    // drawn.
    m_drawList->build(*m_scene);
    m_touches->begin(*m_drawList, location);
}

void Director::touchMoved(Vec2 location) {
    m_touches->move(location);
}

void Director::touchEnded(Vec2 location) {
    m_touches->end(location);
}

void Director::cancelTouch() {
    m_touches->cancel();
}

std::vector<RefPtr<Node>> Director::getTouchClaimers() const {
    return m_touches->claimers();
}

void Director::setTextFocus(Node* node) {
    if (m_textFocus.get() == node) return;
    m_textFocus = node;
    if (m_window) m_window->setTextInput(node != nullptr);
}

void Director::typeText(std::string_view text) {
    // The lock keeps the node alive during the call and gives null once it is gone.
    if (const RefPtr<Node> node = m_textFocus.lock()) node->onText(text);
}

void Director::pressEditKey(EditKey key) {
    if (const RefPtr<Node> node = m_textFocus.lock()) node->onEditKey(key);
}

}  // namespace engine
