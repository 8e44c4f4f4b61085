/*
 * Sets up a complete engine for a test, drives it in fixed steps and reads back what it drew and
 * logged. The constructor replaces the clock, the random seed and the file locations before the
 * first scene is entered, so that scene already runs under test conditions. Touches go through the
 * director as a player's would, and log lines are collected by a watcher until the destructor
 * removes it.
 */
#include "tests/support/EngineTest.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/platform/Files.h"
#include "engine/platform/SecretStore.h"
#include "engine/platform/Window.h"

using namespace engine;

EngineTest::EngineTest() : m_director(std::make_unique<Director>()) {
    Log::setWatcher([this](Log::Kind kind, const std::string& text) {
        // The lock lets lines be logged from other threads while a test reads them.
        const std::scoped_lock lock(m_logMutex);
        m_log.emplace_back(kind, text);
    });
    Clock::simulate(kStartTime);
    Random::seed(1);
    Files::setWritableFolder(m_folder / "data");
    Files::setOverlay(m_folder / "res");
    std::vector<std::string> baked;
    // Each folder below "res" becomes a search path, so a resource is found by its name within its
    // own folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Files::root() + "/res")) {
        if (entry.is_directory()) baked.push_back(entry.path());
    }
    Files::setSearchPaths(baked);
    enter(Scene::create());
}

EngineTest::~EngineTest() {
    // The director goes first, while the watcher can still record what its teardown logs. The
    // watcher holds a pointer to this object and must be removed before the members die.
    m_director.reset();
    Audio::close();
    SecretStore::forgetSession();
    Log::setWatcher(nullptr);
}

void EngineTest::enter(RefPtr<Scene> next) {
    director().replaceScene(std::move(next));
    director().settle();
}

void EngineTest::step(int count) {
    for (int i = 0; i < count; ++i) director().step();
}

bool EngineTest::stepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before each step and once after the last: half a second allows 30
    // steps and 31 checks, and zero seconds still checks once.
    for (int left = static_cast<int>(seconds * kStepsPerSecond); !condition(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

void EngineTest::tap(Vec2 location) {
    director().touchBegan(location);
    step();
    director().touchEnded(location);
    step();
}

void EngineTest::drag(Vec2 from, Vec2 to, int steps) {
    director().touchBegan(from);
    for (int i = 1; i <= steps; ++i) {
        // The last move lands on the end point itself, before the touch is lifted there.
        director().touchMoved(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        step();
    }
    director().touchEnded(to);
    step();
}

std::string EngineTest::writeResource(const std::string& name, std::string_view content) {
    return m_folder.write("res/" + name, content);
}

void EngineTest::draw() {
    if (!director().getWindow()) {
        std::string error;
        director().setWindow(Window::open({.size = windowSize(), .offscreen = true}, error));
        if (!director().getWindow()) throw std::runtime_error(error);
    }
    director().draw();
}

Color EngineTest::pixelAt(Vec2 location) {
    draw();
    // Rows of the image are counted from the top, scene heights from the bottom: in a scene 960
    // high, y = 100 is row 860.
    return director().getWindow()->readPixel(static_cast<int>(location.x),
                                             static_cast<int>(windowSize().height - location.y));
}

void EngineTest::shot(const std::string& name) {
    // Drawing comes before the look at the environment, so the drawing code is exercised even when
    // no picture is wanted.
    draw();
    const char* shots = std::getenv("POMBLE_SHOTS");
    if (!shots) return;
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(director().getWindow()->saveShot(std::string(shots) + "/" + name + ".png"));
}

std::string EngineTest::lines(Log::Kind kind) const {
    const std::scoped_lock lock(m_logMutex);
    std::string text;
    for (const auto& [logged, line] : m_log) {
        if (logged == kind) text += line + "\n";
    }
    return text;
}
