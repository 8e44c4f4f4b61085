/*
 * Builds a card's skill text by filling its pattern with one or two values of the level.
 */
#include "util/BuddyInfo.h"

#include <algorithm>
#include <cmath>

#include "tool/QelFormat.h"

std::string BuddyInfo::getSkillName(int id, int level) const {
    // A level below 1 counts as 1, and a value of 12.7 is shown as 12.
    const auto variable = [&](int n) { return std::trunc(getSkillVar(id, std::max(level, 1), n)); };
    const auto pattern = [&] { return card(id)["skillName"].asText(); };
    switch (getSkillNum(id)) {
        case 1: return fillNumbers(pattern(), {variable(1)});
        case 2: return fillNumbers(pattern(), {variable(1), variable(2)});
        default: return {};
    }
}
