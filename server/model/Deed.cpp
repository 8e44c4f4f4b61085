#include "server/model/Deed.h"

#include <utility>

namespace server {
namespace {

constexpr std::pair<Deed, std::string_view> kNames[] = {
    {Deed::Runs, "runs"},
    {Deed::StageWins, "stageWins"},
    {Deed::EndlessRuns, "endlessRuns"},
    {Deed::HelpedRuns, "helpedRuns"},
    {Deed::Races, "races"},
    {Deed::Coins, "coins"},
    {Deed::Height, "height"},
    {Deed::Attacks, "attacks"},
    {Deed::RewardFlights, "rewardFlights"},
    {Deed::FriendsPassed, "friendsPassed"},
    {Deed::Sprints, "sprints"},
    {Deed::Springs, "springs"},
    {Deed::Bosses, "bosses"},
    {Deed::ItemsBought, "itemsBought"},
    {Deed::ItemsUsed, "itemsUsed"},
    {Deed::Summons, "summons"},
    {Deed::Fusions, "fusions"},
    {Deed::LotteryDraws, "lotteryDraws"},
    {Deed::RoleUpgrades, "roleUpgrades"},
    {Deed::AttributeUpgrades, "attributeUpgrades"},
    {Deed::GiftsSent, "giftsSent"},
    {Deed::MailTaken, "mailTaken"},
    {Deed::TasksClaimed, "tasksClaimed"},
    {Deed::BestScore, "bestScore"},
    {Deed::BestHeight, "bestHeight"},
    {Deed::FirstRoleLevel, "firstRoleLevel"},
    {Deed::StagesCleared, "stagesCleared"},
    {Deed::Stars, "stars"},
};

}  // namespace

std::string_view nameOf(Deed deed) {
    for (const auto& [candidate, name] : kNames) {
        if (candidate == deed) return name;
    }
    return {};
}

std::optional<Deed> deedNamed(std::string_view name) {
    for (const auto& [deed, candidate] : kNames) {
        if (candidate == name) return deed;
    }
    return std::nullopt;
}

}  // namespace server
