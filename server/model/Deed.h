#pragma once

#include <optional>
#include <string_view>

namespace server {

/// What tasks and activities ask for. The tables and the database know each by its name.
enum class Deed {
    // Added up.
    Runs,
    StageWins,
    EndlessRuns,
    HelpedRuns,
    Races,
    Coins,
    Height,
    Attacks,
    RewardFlights,
    FriendsPassed,
    Sprints,
    Springs,
    Bosses,
    ItemsBought,
    ItemsUsed,
    Summons,
    Fusions,
    LotteryDraws,
    RoleUpgrades,
    AttributeUpgrades,
    GiftsSent,
    MailTaken,
    TasksClaimed,
    // The best of one run.
    BestScore,
    BestHeight,
    // Read off the account.
    FirstRoleLevel,
    StagesCleared,
    Stars,
};

std::string_view nameOf(Deed deed);
std::optional<Deed> deedNamed(std::string_view name);

}  // namespace server
