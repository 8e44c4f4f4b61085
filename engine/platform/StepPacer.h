#pragma once

#include <algorithm>

namespace engine {

/// Turns real time into a whole number of equal steps, whatever the display's rate.
class StepPacer {
public:
    /// After a stall no more than this many steps are made up; the rest of the time is dropped.
    static constexpr int kMostStepsAtOnce = 4;

    int stepsFor(double elapsed, double interval) {
        m_owed = std::min(m_owed + elapsed, kMostStepsAtOnce * interval);
        // Rounding keeps the account near zero, so that jitter on a display of the same rate never gives 0, 2, 0, 2.
        const int steps = static_cast<int>(m_owed / interval + 0.5);
        m_owed -= steps * interval;
        return steps;
    }

private:
    double m_owed = 0;
};

}  // namespace engine
