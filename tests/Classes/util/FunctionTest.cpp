/*
 * Checks the time and random helpers with a simulated clock and fixed seeds, so that each run sees
 * the same values.
 */
#include "util/Function.h"

#include <gmock/gmock.h>

#include <cstdint>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace {

// Unix time in milliseconds passes 2^32 every 49.7 days, so the millisecond reading wraps all the time.
TEST(Function, MillisecondsWrapWithoutLosingTheirDifferenceAndDrawsStayInRange) {
    constexpr std::int64_t kJustBeforeAWrap = 1'803'886'263;  // 1.32 s before the 420th.
    engine::Clock::simulate(kJustBeforeAWrap);
    const auto before = static_cast<std::uint32_t>(Function::getTimeSec());
    engine::Clock::advance(1.5);
    const auto after = static_cast<std::uint32_t>(Function::getTimeSec());
    // The readings are 4,294,965,976 and 180. Subtracting them as unsigned numbers wraps back to
    // the 1500 ms that passed.
    EXPECT_GT(before, after);
    EXPECT_EQ(after - before, 1500u);

    for (int seed = 0; seed < 50; ++seed) {
        engine::Random::seed(seed);
        const int drawn = Function::draw(19);
        EXPECT_TRUE(drawn >= 0 && drawn < 19) << drawn;
    }
    // An empty range gives 0.
    EXPECT_EQ(Function::draw(0), 0);
}

TEST(Function, TheMicrosecondPartRunsWithinTheSecond) {
    engine::Clock::simulate(1'800'000'000);
    EXPECT_EQ(Function::getTimeuSec(), 0);
    engine::Clock::advance(2.25);
    EXPECT_EQ(Function::getTimeuSec(), 250'000);
    // The clock now stands at exactly 3 s past the start, so the fraction is 0 again.
    engine::Clock::advance(0.75);
    EXPECT_EQ(Function::getTimeuSec(), 0);
}

}  // namespace
