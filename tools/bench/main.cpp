#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <iostream>
#include <iterator>

#include "tools/bench/Measures.h"

namespace {

using namespace bench;

constexpr const char* kTitleOnlyFlag = "--title-only";

/// Runs `work` in a child process; true when it ended well.
bool inChild(const std::function<void()>& work) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        try {
            work();
        } catch (const std::exception& error) {
            std::cerr << "pomble-bench: " << error.what() << '\n';
            std::exit(EXIT_FAILURE);
        }
        std::exit(EXIT_SUCCESS);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

/// Starts this program anew, so that loading its libraries counts; so does its teardown, which errs on the slow side.
Figures measureStart() {
    constexpr int kTries = 5;
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::vector<double> times;
    for (int i = 0; i < kTries; ++i) {
        times.push_back(millisecondsOf([] {
            const auto startAnew = [] {
                execl("/proc/self/exe", "pomble-bench", kTitleOnlyFlag, nullptr);
                throw std::runtime_error("cannot start a process");
            };
            if (!inChild(startAnew)) throw std::runtime_error("the game did not start");
        }));
    }
    std::sort(times.begin(), times.end());
    return {{"start_ms", times[kTries / 2]}};
}

struct Group {
    std::vector<std::string> names;
    Figures (*measure)();
};

std::vector<std::string> fewAndManyAccounts() {
    std::vector<std::string> names = accountMeasureNames(10);
    std::ranges::copy(accountMeasureNames(3000), std::back_inserter(names));
    return names;
}

const Group kGroups[] = {
    {{"sim_speedup", "step_p999_ms", "steady_allocs_per_frame", "draw_calls_max", "frame_ms", "peak_rss_mb"},
     measureRun},
    {{"sprites2000_ms", "sprites2000_floor_ms", "sprites2000_draw_calls"}, measureSprites},
    {{"start_ms"}, measureStart},
    {{"hour_growth_mb"}, measureHour},
    {{"feedback_flood_requests", "feedback_flood_growth_kb"}, measureFeedbackFlood},
    {{"slow_honest_median_ms", "slow_honest_max_ms", "slow_trickler_dropped_s"}, measureSlowClients},
    {largeSlowCrowdNames(), measureLargeSlowCrowds},
    {{"load_login_p99_ms", "load_other_p99_ms", "load_errors", "load_balances_wrong"}, measureLoginLoad},
    {{"flood_other_p50_ms", "flood_other_p99_ms", "flood_referee_p50_ms", "flood_referee_max_ms",
      "flood_guesses_checked", "flood_guesses_refused", "flood_guesses_unanswered"},
     measureGuessing},
    {fewAndManyAccounts(), measureAccountCost},
    {accountMeasureNames(20000), measureManyAccounts},
    {{"signup_flood_growth_kb", "signup_flood_accounts", "signup_flood_refused", "signup_flood_other_errors",
      "signup_flood_other_p50_ms"},
     measureSignUpFlood},
    {{"owner_home_entered_share", "owner_home_guesses_checked_per_min", "owner_home_guesses_refused_per_min",
      "owner_elsewhere_entered_share", "owner_elsewhere_guesses_checked_per_min",
      "owner_elsewhere_guesses_refused_per_min"},
     measureOwnerUnderGuessing},
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> known, wanted;
    for (const Group& group : kGroups) known.insert(known.end(), group.names.begin(), group.names.end());
    bool titleOnly = false;
    CLI::App app("Measures the game's speed and memory, and prints \"name value\" lines. Use a release build.");
    app.add_option("NAME", wanted, "What to measure; everything when none is given")->check(CLI::IsMember(known));
    app.add_flag(kTitleOnlyFlag, titleOnly)->group("");
    CLI11_PARSE(app, argc, argv);
    if (titleOnly) {
        startToTitle();
        return EXIT_SUCCESS;
    }

    bool succeeded = true;
    for (const Group& group : kGroups) {
        std::vector<std::string> names = group.names;
        if (!wanted.empty())
            std::erase_if(names, [&](const auto& name) { return std::count(wanted.begin(), wanted.end(), name) == 0; });
        if (names.empty()) continue;
        succeeded &= inChild([&] {
            const Figures figures = group.measure();
            for (const std::string& name : names) std::printf("%s %.4g\n", name.c_str(), figures.at(name));
        });
    }
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
