#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "server/model/Deed.h"
#include "server/model/Ids.h"

namespace server {

/// The prices and rewards of the game, read from the files that the client reads. `load` checks them, so that the
/// rules may take every currency, reward and buddy named here as valid, and no list as empty.
struct Tables {
    /// Summon odds are rising thresholds below this number.
    static constexpr int kOddsScale = 10000;

    /// The price of leaving level 1, 2 and so on. There is none for the top level.
    using Upgrades = std::vector<Price>;

    struct Role {
        Price price;
        Price unlockedPrice;
        Upgrades upgrades;

        int maxLevel() const { return static_cast<int>(upgrades.size()) + 1; }
    };

    struct Buddy {
        Color color;
        /// A sale pays this for each level.
        int cost;
    };

    struct Summon {
        Price price;
        std::vector<int> poolOdds;
        std::vector<int> levelOdds;
    };

    struct Offer {
        Price price;
        int amount;
    };

    struct Prize {
        Reward reward;
        int weight;
    };

    struct LotteryPage {
        int oneDraw;
        int fiveDraws;
        std::vector<Prize> prizes;
    };

    struct Task {
        Deed deed;
        int demand;
        Reward reward;
    };

    struct Activity {
        Deed deed;
        int times;
        int points;
    };

    struct RaceStakes {
        int fee;
        int prize;
    };

    /// Throws std::runtime_error, naming the file and the member, at the first fault.
    static Tables load(const std::filesystem::path& folder);

    std::map<int, Role> roles;
    std::map<int, Upgrades> attributes;
    std::map<int, Price> items;
    std::map<int, Buddy> buddies;
    /// By method.
    std::map<int, Summon> summons;
    std::vector<std::vector<int>> summonPools;
    Upgrades fusions;
    /// By the asset on sale, then by offer number.
    std::map<int, std::map<int, Offer>> shop;
    /// By currency.
    std::map<int, LotteryPage> lottery;
    std::map<int, RaceStakes> races;
    std::map<int, Task> tasks;
    std::map<int, Activity> activities;
    /// The stars that open each gate stage.
    std::map<int, int> gates;
};

}  // namespace server
