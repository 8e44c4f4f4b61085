/*
 * Loads the game's rule tables from a folder of JSON files and checks them while reading.
 * Tables::load hands each file to its reader as a Node, which walks the JSON and throws
 * std::runtime_error with the path of the faulty place. The readers fill one shared Tables object,
 * and some look up buddies in it, so their order matters. The first fault ends the load, and no
 * partly filled result is returned.
 */
#include "server/model/Tables.h"

#include <rapidjson/document.h>
#include <rapidjson/istreamwrapper.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "server/model/NumberList.h"

namespace server {
namespace {

constexpr Range kSummonMethods{1, 4};
constexpr Range kSummonPools{1, 5};
constexpr Range kOffers{1, 5};
constexpr Range kCoinPrizes{1, 12};
constexpr Range kDiamondPrizes{101, 112};
constexpr Range kActivities{0, 12};
constexpr Range kDailyTasks{1, 100};
// Each of these stages must have an openCondition in the stage file.
constexpr int kGateStages[] = {6, 11, 16, 21, 26};

/// A place in a table file. It knows its path, to say where a fault lies.
class Node {
public:
    // The file must open, parse and hold an object at its top, since every reader begins by
    // looking up members.
    explicit Node(const std::filesystem::path& file)
        : m_document(std::make_shared<rapidjson::Document>()), m_value(m_document.get()), m_path(file.string()) {
        std::ifstream stream(file);
        check(stream.is_open(), "cannot be read");
        rapidjson::IStreamWrapper wrapper(stream);
        check(!m_document->ParseStream(wrapper).HasParseError() && m_document->IsObject(), "is not a JSON object");
    }

    Node operator[](const std::string& key) const {
        // The copy shares ownership of the document, so a child stays valid after its parent is
        // gone. The path grows before the check, so a fault reads like "TASK_INFO.json > 101 >
        // demand is missing".
        Node child = *this;
        child.m_path += " > " + key;
        child.check(m_value->IsObject() && m_value->HasMember(key.c_str()), "is missing");
        child.m_value = &(*m_value)[key.c_str()];
        return child;
    }
    Node operator[](int key) const { return (*this)[std::to_string(key)]; }

    /// The ids of `range` that have a member here.
    std::vector<int> ids(Range range) const {
        std::vector<int> found;
        for (int id = range.first; id <= range.last; ++id) {
            if (m_value->HasMember(std::to_string(id).c_str())) found.push_back(id);
        }
        check(!found.empty(), "has no entries");
        return found;
    }

    // Fractions, texts and values beyond int are refused too. The default bound keeps out negative
    // numbers.
    int number(int least = 0) const {
        check(m_value->IsInt() && m_value->GetInt() >= least, "is not a whole number, or is too small");
        return m_value->GetInt();
    }

    std::string text() const {
        check(m_value->IsString(), "is not a text");
        return m_value->GetString();
    }

    void check(bool holds, const char* fault) const {
        if (!holds) throw std::runtime_error("table " + m_path + " " + fault);
    }

private:
    std::shared_ptr<rapidjson::Document> m_document;
    const rapidjson::Value* m_value;
    std::string m_path;
};

// Power is left out: it can be a reward or be bought, but no price may be asked in it.
bool isCurrency(int type) {
    return type == asset::kCoin || type == asset::kDiamond || type == asset::kRankScore;
}

Price readPrice(const Node& node, const char* currencyKey = "costType", const char* amountKey = "costNum") {
    const Price price{node[currencyKey].number(), node[amountKey].number()};
    node[currencyKey].check(isCurrency(price.currency), "is not a currency");
    return price;
}

Tables::Upgrades readUpgrades(const Node& levels, int maxLevel, const char* currencyKey = "costType",
                              const char* amountKey = "costNum") {
    Tables::Upgrades upgrades;
    // The last level has no price, as nothing follows it. With maxLevel 5 the keys 1 to 4 are
    // read, key 1 landing at index 0; with maxLevel 1 the list is empty.
    for (int level = 1; level < maxLevel; ++level) upgrades.push_back(readPrice(levels[level], currencyKey, amountKey));
    return upgrades;
}

// Needs the buddies to be loaded already. For a buddy `num` is the card level, so 5 passes and 6
// is refused, while for other rewards it is a plain amount of at least 1.
Reward readReward(const Tables& tables, const Node& node, const char* typeKey) {
    const Reward reward{node[typeKey].number(), node["num"].number(1)};
    const bool isBuddy = tables.buddies.contains(reward.type) && kCardLevels.contains(reward.amount);
    node.check(
        isBuddy || isCurrency(reward.type) || reward.type == asset::kPower || kCountedItems.contains(reward.type),
        "names no known reward");
    return reward;
}

Deed readDeed(const Node& node) {
    const std::optional<Deed> deed = deedNamed(node["deed"].text());
    node.check(deed.has_value(), "names no known deed");
    return *deed;
}

// The odds are running totals, not separate shares. In 6000, 9000, 9000, 10000, 10000 the second
// entry adds 3000, and the third and fifth add nothing.
std::vector<int> readOdds(const Node& node, Range range) {
    std::vector<int> odds;
    for (int n = range.first; n <= range.last; ++n) odds.push_back(node[n].number());
    node.check(std::ranges::is_sorted(odds) && odds.back() == Tables::kOddsScale, "has odds that do not rise to 10000");
    return odds;
}

void readRoles(Tables& tables, const Node& file) {
    // Counting up works because the role ids are consecutive. Each role in between must be in the
    // file.
    for (int id = role::kPomble; id <= role::kNimbo; ++id) {
        const Node info = file[id]["info"];
        tables.roles[id] = {readPrice(info, "buyType", "buyCost"), readPrice(info, "unlockBuyType", "unlockBuyCost"),
                            readUpgrades(file[id]["level"], info["levelMax"].number(1), "upgradeType", "upgradeCost")};
    }
}

void readAttributes(Tables& tables, const Node& file) {
    constexpr std::pair<int, const char*> kNames[] = {
        {attribute::kHp, "HP"}, {attribute::kAttack, "attack"}, {attribute::kScore, "score"}};
    for (const auto& [id, name] : kNames) {
        tables.attributes[id] = readUpgrades(file[name]["level"], file[name]["maxLevel"].number(1));
    }
}

void readItems(Tables& tables, const Node& file) {
    // Begins with the mystery box, which has a price although it is not among the counted items.
    for (int id = item::kMysteryBox; id <= kCountedItems.last; ++id) {
        tables.items[id] = readPrice(file[id], "buyType", "buyCost");
    }
}

void readBuddies(Tables& tables, const Node& file) {
    for (int id : file.ids(kBuddyIds)) {
        const int color = file[id]["color"].number(static_cast<int>(Color::kRed));
        // The lower bound was checked on reading; with this upper one the cast below yields a
        // named Color.
        file[id].check(color <= static_cast<int>(Color::kBlue), "has no known colour");
        tables.buddies[id] = {static_cast<Color>(color), file[id]["cost"].number()};
    }
}

void readSummons(Tables& tables, const Node& file) {
    for (int method = kSummonMethods.first; method <= kSummonMethods.last; ++method) {
        const Node node = file[method];
        // The node holds two sets of odds: its own numbered members choose the pool, those under
        // "level" the card level.
        tables.summons[method] = {readPrice(node), readOdds(node, kSummonPools), readOdds(node["level"], kCardLevels)};
    }
    for (int pool = kSummonPools.first; pool <= kSummonPools.last; ++pool) {
        const Node node = file["level"][pool];
        const auto ids = splitNumbers(node.text());
        // `ids` is tested first because unreadable text leaves nothing to look into.
        node.check(ids && std::ranges::all_of(*ids, [&](int id) { return tables.buddies.contains(id); }),
                   "is not a list of known buddies");
        // Pool n ends up at index n - 1. No pool is empty, since splitNumbers refuses empty text,
        // so the front() calls below have an element.
        tables.summonPools.push_back(*ids);
    }
    file["level"][kSummonPools.first].check(tables.buddies.at(tables.summonPools.front().front()).color == Color::kRed,
                                            "must begin with the red buddy of a player's first summon");
    // Gives prices for levels 1 to 4; a card of level 5 has no fusion price.
    tables.fusions = readUpgrades(file["compound"], kCardLevels.last);
}

void readShop(Tables& tables, const Node& file) {
    for (const auto& [goods, name] : {std::pair{asset::kCoin, "gold"}, std::pair{asset::kPower, "power"}}) {
        for (int offer = kOffers.first; offer <= kOffers.last; ++offer) {
            tables.shop[goods][offer] = {readPrice(file[name][offer]), file[name][offer]["buyNum"].number(1)};
        }
    }
}

// The name is the prefix of the page's keys, as in "goldPay_one". Prizes are stored by position,
// so entry 101 of the diamond page has index 0.
Tables::LotteryPage readLotteryPage(const Tables& tables, const Node& file, const std::string& name, Range entries) {
    Tables::LotteryPage page{file[name + "Pay_one"].number(), file[name + "Pay_five"].number()};
    for (int entry = entries.first; entry <= entries.last; ++entry) {
        page.prizes.push_back({readReward(tables, file[entry], "itemId"), file[entry]["weight"].number(1)});
    }
    return page;
}

void readLottery(Tables& tables, const Node& file) {
    tables.lottery[asset::kCoin] = readLotteryPage(tables, file, "gold", kCoinPrizes);
    tables.lottery[asset::kDiamond] = readLotteryPage(tables, file, "diamond", kDiamondPrizes);
}

void readRaces(Tables& tables, const Node& file) {
    tables.races[asset::kCoin] = {file["value_goldFee"].number(1), file["value_goldReward"].number(1)};
    tables.races[asset::kDiamond] = {file["value_diamondFee"].number(1), file["value_diamondReward"].number(1)};
}

void readTasks(Tables& tables, const Node& file) {
    // Daily tasks may have gaps in their ids, but every study task is required.
    std::vector<int> ids = file.ids(kDailyTasks);
    for (int id = kStudyTasks.first; id <= kStudyTasks.last; ++id) ids.push_back(id);
    for (int id : ids) {
        tables.tasks[id] = {readDeed(file[id]), file[id]["demand"].number(1), readReward(tables, file[id], "item")};
        file[id].check(tables.tasks[id].reward.type != asset::kRankScore,
                       "pays rank score, which no task reply carries");
    }
}

void readActivities(Tables& tables, const Node& file) {
    for (int id = kActivities.first; id <= kActivities.last; ++id) {
        tables.activities[id] = {readDeed(file[id]), file[id]["times"].number(1), file[id]["reward"].number()};
    }
}

void readGates(Tables& tables, const Node& file) {
    for (int stage : kGateStages) tables.gates[stage] = file[stage]["openCondition"].number();
}

}  // namespace

Tables Tables::load(const std::filesystem::path& folder) {
    // The buddies come first, since other tables name them.
    constexpr std::pair<const char*, void (*)(Tables&, const Node&)> kFiles[] = {
        {"BUDDY_INFO_T.json", readBuddies},      {"ROLE_INFO.json", readRoles},
        {"ATTRIBUTE_INFO.json", readAttributes}, {"ITEM_INFO.json", readItems},
        {"SUMMON_BUDDY_INFO.json", readSummons}, {"SHOP_INFO.json", readShop},
        {"LOTTERY_INFO.json", readLottery},      {"PVP_INFO.json", readRaces},
        {"TASK_INFO.json", readTasks},           {"ACTIVE_INFO.json", readActivities},
        {"STAGE_INFO.json", readGates},
    };
    Tables tables;
    // Each Node is gone after its reader returns. The readers copy out numbers and texts, so
    // nothing in the tables refers to the JSON.
    for (const auto& [name, read] : kFiles) read(tables, Node(folder / name));
    return tables;
}

}  // namespace server
