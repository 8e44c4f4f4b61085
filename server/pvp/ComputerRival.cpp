#include "server/pvp/ComputerRival.h"

#include <algorithm>
#include <cmath>

#include "server/model/Chance.h"
#include "tool/PvpProtocol.h"

namespace server {
namespace {

/// What the autoplayer, which neither slips nor goes out of its way for points, makes of a usual race course with a
/// new account's character. Measure them again when the courses or the scoring change.
constexpr float kFlawlessScore = 11500;
constexpr float kFlawlessMetres = 136;
constexpr float kPixelsPerMetre = 96;
/// Heights count from the bottom of the window, and the view follows a climber from about here.
constexpr float kHeightInView = 400;

/// Its skill, in percent of the flawless race.
constexpr Range kSkill{60, 90};
constexpr int kSkillPerWin = 8;
constexpr int kLongestCountedStreak = 8;

constexpr Range kSteadyPace{70, 120};
constexpr Range kSpurtPace{180, 260};
constexpr Range kStumblePace{5, 25};

/// The relative pace of one second; one in ten is a spurt and one a stumble.
int drawPace(Chance& chance) {
    switch (chance.below(10)) {
        case 0: return chance.within(kSpurtPace);
        case 1: return chance.within(kStumblePace);
        default: return chance.within(kSteadyPace);
    }
}

}  // namespace

ComputerRival::ComputerRival(Chance& chance, int streak) {
    const int skill = chance.within(kSkill) + kSkillPerWin * std::min(streak, kLongestCountedStreak);
    std::vector<int> covered{0};
    while (std::ssize(covered) <= pvp::kRaceSeconds) covered.push_back(covered.back() + drawPace(chance));

    for (const int distance : covered) {
        const float share = static_cast<float>(skill * distance) / static_cast<float>(100 * covered.back());
        const float metres = share * kFlawlessMetres;
        m_race.push_back({kHeightInView + metres * kPixelsPerMetre, std::floor(share * kFlawlessScore), metres});
    }
}

pvp::Progress ComputerRival::after(int seconds) const {
    return m_race[std::clamp(seconds, 0, pvp::kRaceSeconds)];
}

}  // namespace server
