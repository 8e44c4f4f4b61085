/*
 * Draws numbers from two separate generator states, one for next() and fraction() and one for
 * jitter(); seed() sets both from a single seed.
 */
#include "engine/core/Random.h"

#include <array>
#include <cstdlib>

namespace engine {

namespace {

using State = std::array<unsigned short, 3>;
State g_play{1, 2, 3};
State g_looks{4, 5, 6};

// Spreads the bits, so that neighbouring seeds do not open with neighbouring values.
State stateFor(uint64_t seed) {
    const uint64_t mixed = (seed + 1) * 0x9E3779B97F4A7C15ull;
    return {static_cast<unsigned short>(mixed >> 16), static_cast<unsigned short>(mixed >> 32),
            static_cast<unsigned short>(mixed >> 48)};
}

}  // namespace

void Random::seed(uint64_t seed) {
    g_play = stateFor(seed);
    g_looks = stateFor(~seed);
}

int64_t Random::next() {
    return nrand48(g_play.data());
}

double Random::fraction() {
    // The largest draw, 2^31 - 1, is divided by 2^31, so the result stays below 1.
    return static_cast<double>(next()) / (int64_t{1} << 31);
}

float Random::jitter() {
    return static_cast<float>(erand48(g_looks.data()) * 2 - 1);
}

}  // namespace engine
