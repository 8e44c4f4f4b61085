#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "tools/play/TemporaryFolder.h"

/// A running engine with an empty 640 x 960 scene, a simulated clock, a fixed seed, the baked resources and a
/// writable folder of its own. There is no window until something is drawn.
class EngineTest : public testing::Test {
protected:
    static constexpr int kStepsPerSecond = 60;
    static constexpr int64_t kStartTime = 1'800'000'000;

    EngineTest();
    ~EngineTest() override;

    engine::Scene& scene() { return *engine::runningScene(); }
    /// Makes that scene the running one at once.
    void enter(engine::RefPtr<engine::Scene> next);

    void step(int count = 1);
    void wait(float seconds) { step(static_cast<int>(std::lround(seconds * kStepsPerSecond))); }
    /// Steps until the condition holds; false when it does not within that game time.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Real touches, with a step between their phases.
    void tap(engine::Vec2 location);
    void tap(engine::Node* node) { tap(node->toWorld(node->getContentSize().centre())); }
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10);

    /// Writes a resource that stands in for any baked one of that name.
    std::string writeResource(const std::string& name, std::string_view content);
    const play::TemporaryFolder& folder() const { return m_folder; }

    /// Draws the scene, first opening an offscreen window when there is none.
    void draw();
    /// The colour drawn at that place of the scene.
    engine::Color pixelAt(engine::Vec2 location);
    /// Draws the scene and, when the environment names a folder in POMBLE_SHOTS, saves "`name`.png" there.
    void shot(const std::string& name);

    /// What has been logged, one line each.
    std::string logged() const { return lines(engine::Log::Kind::kLine); }
    std::string reportedMissing() const { return lines(engine::Log::Kind::kMissing); }
    std::string messageBoxes() const { return lines(engine::Log::Kind::kMessageBox); }

private:
    std::string lines(engine::Log::Kind kind) const;

    play::TemporaryFolder m_folder;
    mutable std::mutex m_logMutex;
    std::vector<std::pair<engine::Log::Kind, std::string>> m_log;
    std::unique_ptr<engine::Director> m_director;
};
