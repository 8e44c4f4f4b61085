// Days begin at midnight UTC, and weeks on Monday.
#pragma once

#include <cstdint>

namespace server {

/// Seconds since the epoch, or a span of seconds.
using Time = std::int64_t;

inline constexpr Time kHour = 3600;
inline constexpr Time kDay = 24 * kHour;
inline constexpr Time kWeek = 7 * kDay;

constexpr int dayOf(Time time) {
    return static_cast<int>(time / kDay);
}

constexpr int weekOf(Time time) {
    constexpr Time kMondayToEpoch = 3 * kDay;  // The epoch fell on a Thursday.
    return static_cast<int>((time + kMondayToEpoch) / kWeek);
}

}  // namespace server
