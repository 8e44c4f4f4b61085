/*
 * Translates deeds to and from the names under which they are stored, using one table for both
 * directions so that they cannot disagree. Both searches are linear and take the first match.
 */
#include "server/model/Deed.h"

#include <utility>

namespace server {
namespace {

// A new Deed needs a row here, or nameOf yields an empty name and deedNamed never finds it.
// Changing a name cuts off data already written with the old one.
constexpr std::pair<Deed, std::string_view> kNames[] = {
    {Deed::kRuns, "runs"},
    {Deed::kStageWins, "stageWins"},
    {Deed::kEndlessRuns, "endlessRuns"},
    {Deed::kHelpedRuns, "helpedRuns"},
    {Deed::kRaces, "races"},
    {Deed::kCoins, "coins"},
    {Deed::kHeight, "height"},
    {Deed::kAttacks, "attacks"},
    {Deed::kRewardFlights, "rewardFlights"},
    {Deed::kFriendsPassed, "friendsPassed"},
    {Deed::kSprints, "sprints"},
    {Deed::kSprings, "springs"},
    {Deed::kBosses, "bosses"},
    {Deed::kItemsBought, "itemsBought"},
    {Deed::kItemsUsed, "itemsUsed"},
    {Deed::kSummons, "summons"},
    {Deed::kFusions, "fusions"},
    {Deed::kLotteryDraws, "lotteryDraws"},
    {Deed::kRoleUpgrades, "roleUpgrades"},
    {Deed::kAttributeUpgrades, "attributeUpgrades"},
    {Deed::kGiftsSent, "giftsSent"},
    {Deed::kMailTaken, "mailTaken"},
    {Deed::kTasksClaimed, "tasksClaimed"},
    {Deed::kBestScore, "bestScore"},
    {Deed::kBestHeight, "bestHeight"},
    {Deed::kFirstRoleLevel, "firstRoleLevel"},
    {Deed::kStagesCleared, "stagesCleared"},
    {Deed::kStars, "stars"},
};

}  // namespace

std::string_view nameOf(Deed deed) {
    for (const auto& [candidate, name] : kNames) {
        if (candidate == deed) return name;
    }
    return {};
}

// The match is exact, including case. An unknown name gives no value, which the table reader turns
// into an error.
std::optional<Deed> deedNamed(std::string_view name) {
    for (const auto& [deed, candidate] : kNames) {
        if (candidate == name) return deed;
    }
    return std::nullopt;
}

}  // namespace server
