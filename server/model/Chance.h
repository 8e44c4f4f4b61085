#pragma once

#include <cstdint>
#include <iterator>
#include <random>

#include "server/model/Ids.h"

namespace server {

/// The dice of the game's rules. One seed gives the same throws with every standard library. Not for secrets.
class Chance {
public:
    explicit Chance(std::uint64_t seed) : m_engine(seed) {}

    /// From 0 to `count` - 1.
    int below(int count) { return static_cast<int>(m_engine() % static_cast<std::uint64_t>(count)); }
    int within(Range range) { return range.first + below(range.last - range.first + 1); }

    /// One element of a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return list[below(static_cast<int>(std::size(list)))];
    }

    template <class List>
    void shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
            std::swap(list[last], list[below(last + 1)]);
        }
    }

private:
    std::mt19937_64 m_engine;
};

}  // namespace server
