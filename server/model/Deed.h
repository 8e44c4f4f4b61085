#pragma once

#include <optional>
#include <string_view>

namespace server {

/// What tasks and activities ask for. The tables and the database know each by its name.
enum class Deed {
    // Added up.
    kRuns,
    kStageWins,
    kEndlessRuns,
    kHelpedRuns,
    kRaces,
    kCoins,
    kHeight,
    kAttacks,
    kRewardFlights,
    kFriendsPassed,
    kSprints,
    kSprings,
    kBosses,
    kItemsBought,
    kItemsUsed,
    kSummons,
    kFusions,
    kLotteryDraws,
    kRoleUpgrades,
    kAttributeUpgrades,
    kGiftsSent,
    kMailTaken,
    kTasksClaimed,
    // The best of one run.
    kBestScore,
    kBestHeight,
    // Read off the account.
    kFirstRoleLevel,
    kStagesCleared,
    kStars,
};

std::string_view nameOf(Deed deed);
std::optional<Deed> deedNamed(std::string_view name);

}  // namespace server
