#pragma once

#include "model/GameEnums.h"
#include "util/ConfigTable.h"

/// The playable roles: their descriptions and prices, and what each of their levels gives. Accessors that take a `name`
/// serve any bonus that the table has: "gold", "score", "magnet", "shield" or "HP".
class RoleInfo : public ConfigTable<RoleInfo> {
public:
    static constexpr const char* kFile = "ROLE_INFO.json";

    std::string getName(int id) const { return info(id)["name"].asText(); }
    std::string getIntroduce(int id) const { return info(id)["introduce"].asText(); }
    std::string getSkill(int id) const { return info(id)["skill"].asText(); }
    std::string getUnlock(int id) const { return info(id)["unlock"].asText(); }
    int getBuyType(int id) const { return info(id)["buyType"].asInt(); }
    int getBuyCost(int id) const { return info(id)["buyCost"].asInt(); }
    int getLevelMax(int id) const { return info(id)["levelMax"].asInt(); }
    int getUnlockBuyType(int id) const { return info(id)["unlockBuyType"].asInt(); }
    int getUnlockBuyCost(int id) const { return info(id)["unlockBuyCost"].asInt(); }

    /// Whether the role has this level at all.
    bool islevelUp(int id, int level) const { return root()[id]["level"][level].exists(); }
    /// The currency and price of upgrading from `level`.
    int getUpgradeType(int id, int level) const { return at(id, level)["upgradeType"].asInt(); }
    int getUpgradeCost(int id, int level) const { return at(id, level)["upgradeCost"].asInt(); }

    /// The bonus as it is shown: "gold" and "score" in percent.
    float getExtra(int id, int level, const std::string& name) const {
        const float scale = name == "gold" || name == "score" ? 100 : 1;
        return at(id, level)[name + "Extra"].asFloat() * scale;
    }
    float getGoldExtra(int id, int level) const { return at(id, level)["goldExtra"].asFloat(); }
    float getScoreExtra(int id, int level) const { return at(id, level)["scoreExtra"].asFloat(); }
    float getMagnetExtra(int id, int level) const { return at(id, level)["magnetExtra"].asFloat(); }
    float getShieldExtra(int id, int level) const { return at(id, level)["shieldExtra"].asFloat(); }

    /// How full the bonus's progress bar is, in percent.
    int getPgb(int id, int level, const std::string& name) const { return at(id, level)[name + "Pgb"].asInt(); }
    int getGoldPgb(int id, int level) const { return getPgb(id, level, "gold"); }
    int getScorePgb(int id, int level) const { return getPgb(id, level, "score"); }
    int getMagnetPgb(int id, int level) const { return getPgb(id, level, "magnet"); }
    int getShieldPgb(int id, int level) const { return getPgb(id, level, "shield"); }

    /// Texts that all roles share.
    std::string getStr(const std::string& name) const { return root()["string"][name + "Str"].asText(); }
    std::string getUpgradeStr(const std::string& name) const { return root()["string"][name + "UpgradeStr"].asText(); }
    std::string getGoldStr() const { return getStr("gold"); }
    std::string getScoreStr() const { return getStr("score"); }
    std::string getMagnetStr() const { return getStr("magnet"); }
    std::string getShieldStr() const { return getStr("shield"); }
    std::string getGoldUpgradeStr() const { return getUpgradeStr("gold"); }
    std::string getScoreUpgradeStr() const { return getUpgradeStr("score"); }
    std::string getMagnetUpgradeStr() const { return getUpgradeStr("magnet"); }
    std::string getShieldUpgradeStr() const { return getUpgradeStr("shield"); }

private:
    static constexpr const char* kBadId = "[ERROR] get role info fail , role Id is error !";

    JsonView info(int id) const { return id >= role::kFirst ? root()[id]["info"] : refuseTableLookup(kBadId); }
    JsonView at(int id, int level) const {
        return id >= role::kFirst && level >= 1 ? root()[id]["level"][level] : refuseTableLookup(kBadId);
    }
};
