/*
 * Reads either the system clock or a simulated counter, both in microseconds, chosen by an atomic
 * flag.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine {

namespace {
constexpr int64_t kMicrosecondsPerSecond = 1'000'000;
std::atomic<bool> g_simulated = false;
std::atomic<int64_t> g_simulatedMicroseconds = 0;
}  // namespace

int64_t Clock::seconds() {
    return microseconds() / kMicrosecondsPerSecond;
}

int64_t Clock::microseconds() {
    using namespace std::chrono;
    if (g_simulated) return g_simulatedMicroseconds;
    return duration_cast<std::chrono::microseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::simulate(int64_t unixSeconds) {
    // The time is stored before the flag is raised, so a thread that sees the flag does not read
    // the counter's initial zero.
    g_simulatedMicroseconds = unixSeconds * kMicrosecondsPerSecond;
    g_simulated = true;
}

void Clock::advance(double seconds) {
    // Rounded to whole microseconds: a sixtieth of a second adds 16667.
    g_simulatedMicroseconds += std::llround(seconds * kMicrosecondsPerSecond);
}

}  // namespace engine
