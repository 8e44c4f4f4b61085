// Measures on the real game: endless runs played by the autoplayer, whose own thinking is not counted.

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/platform/Window.h"
#include "tools/bench/Measures.h"
#include "tools/play/SceneQuery.h"
#include "tools/play/Steps.h"
#include "tools/play/TemporaryFolder.h"
#include "tools/play/autoplay/Autoplayer.h"
#include "view/battle/BattleScene.h"

namespace bench {

using namespace engine;
using play::runSteps;

namespace {

constexpr int kStepsPerMinute = 60 * 60;
constexpr int kStepsOfARun = 3 * kStepsPerMinute;

/// A well-equipped player who goes from the menu into one endless run after another.
class Climber {
public:
    Climber() : m_game({.folder = m_folder.path()}) {
        runSteps(m_game, {"account ann stages=6 power=999 hp=20 card=50081 card=50011 card=50091 red=1 yellow=2 blue=3",
                          "tap m_userName", "type ann", "tap m_password", "type secret1", "tap m_loginButton",
                          "expect-gone m_loginButton", "shot title", "tap m_enterBtn"});
    }

    /// Plays one run of at most that many steps, calling `step` for each, and returns to the menu.
    template <typename Step>
    void playRun(int steps, Step step) {
        runSteps(m_game, {"wait 1", "shot menu", "tap m_endlessModeBtn", "tap chooseMode2Spine", "tap m_startGameBtn",
                          "tap m_startGameBtn1", "tap m_enterBtn"});
        m_game.waitUntil(BattleScene::running, "the run");
        {
            play::Autoplayer player;
            for (; steps > 0 && play::Autoplayer::canPlay(); --steps) {
                player.act();
                step();
            }
        }
        returnToMenu();
    }

private:
    void returnToMenu() {
        constexpr int kMostTaps = 60;
        for (int taps = 0; taps < kMostTaps; ++taps) {
            m_game.wait(1);
            const auto targets = play::reachableTargets();
            const auto reaches = [&targets](const char* name) {
                return std::count(targets.begin(), targets.end(), play::findShown(name)) > 0;
            };
            if (reaches("m_endlessModeBtn")) return;
            const auto waysOut = {"m_giveUpBtn", "pauseBtn",      "m_cancleBtn",
                                  "m_cancelBtn", "m_continueBtn", "m_ensureBtn"};
            const auto way = std::find_if(waysOut.begin(), waysOut.end(), reaches);
            if (way != waysOut.end()) m_game.tap(*way);
        }
        throw play::Failure("cannot get back to the menu; see " + m_game.failureShot());
    }

    play::TemporaryFolder m_folder;
    play::Playground m_game;
};

double mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

Figures measureSteps(Climber& climber) {
    std::vector<double> times, steadyAllocations;
    climber.playRun(kStepsOfARun, [&] {
        const size_t objects = Ref::countCreated();
        const uint64_t before = allocationCount();
        const double time = millisecondsOf([] { director().step(); });
        const auto allocations = static_cast<double>(allocationCount() - before);
        times.push_back(time);
        // A step has spawned something when it made a node, an action or another engine object.
        if (Ref::countCreated() == objects) steadyAllocations.push_back(allocations);
    });
    return {{"sim_speedup", 1000 * director().getFrameInterval() / mean(times)},
            {"step_p999_ms", percentile(times, 0.999)},
            {"steady_allocs_per_frame", mean(steadyAllocations)}};
}

Figures measureFrames(Climber& climber) {
    constexpr uint64_t kStepsPerDrawnFrame = 8;
    Window& window = *director().getWindow();
    std::vector<double> times;
    int mostCalls = 0;
    climber.playRun(kStepsOfARun, [&] {
        if (director().getStepCount() % kStepsPerDrawnFrame != 0) return director().step();
        times.push_back(millisecondsOf([&window] {
            director().step();
            director().draw();
            window.finishDrawing();
        }));
        mostCalls = std::max(mostCalls, window.renderer().drawCalls());
    });
    return {{"frame_ms", mean(times)}, {"draw_calls_max", mostCalls}, {"peak_rss_mb", memoryMegabytes("VmHWM")}};
}

}  // namespace

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(static_cast<double>(values.size() - 1) * share)];
}

Figures measureRun() {
    Climber climber;
    Figures figures = measureFrames(climber);
    figures.merge(measureSteps(climber));
    return figures;
}

Figures measureHour() {
    constexpr int kReadingMinutes = 15;
    constexpr uint64_t kStepsPerDrawnFrame = 600;
    Climber climber;
    // What the result screens happen to show moves a single reading by megabytes, so each end is a median.
    const auto playFor = [&climber](int minutes) {
        std::vector<double> readings;
        const uint64_t end = director().getStepCount() + static_cast<uint64_t>(minutes) * kStepsPerMinute;
        while (director().getStepCount() < end) {
            climber.playRun(kStepsOfARun, [] {
                director().step();
                if (director().getStepCount() % kStepsPerDrawnFrame != 0) return;
                director().draw();
                director().getWindow()->finishDrawing();
            });
            readings.push_back(memoryMegabytes("VmRSS"));
        }
        return percentile(readings, 0.5);
    };
    const double warm = playFor(kReadingMinutes);
    playFor(60 - kReadingMinutes);
    return {{"hour_growth_mb", playFor(kReadingMinutes) - warm}};
}

void startToTitle() {
    const play::TemporaryFolder folder;
    // Nothing is sent before the first frame, so no server is started.
    play::Playground game({.folder = folder.path(), .servers = {.game = "127.0.0.1:1"}});
    Audio::open();
    game.launch();
    game.step();
    game.draw();
    director().getWindow()->finishDrawing();
}

}  // namespace bench
