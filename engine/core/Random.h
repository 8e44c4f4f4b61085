#pragma once

#include <cstdint>

namespace engine {

/// The game's one source of chance, a 48-bit generator: a seed and the inputs reproduce a run. Main thread.
class Random {
public:
    static void seed(uint64_t seed);
    /// 0 to 2^31 - 1.
    static int64_t next();
    /// 0 up to, but not including, 1.
    static double fraction();
    /// -1 to 1, from a stream of its own, so that what is only seen never changes what happens.
    static float jitter();
};

}  // namespace engine
