#pragma once

#include "util/ConfigTable.h"

/// Costs and bonuses by role level. The game has these in RoleInfo and keeps the stage goals in this file, so these
/// accessors find nothing in it.
class RoleLevelInfo : public ConfigTable<RoleLevelInfo> {
public:
    static constexpr const char* kFile = "LEVEL_INFO.json";

    int getLvUpCost(const std::string& level) const { return root()[level]["uplevel_cost_coin"].asInt(); }
    int getUpgradeCost(const std::string& level) const { return root()[level]["upgrade_cost_coin"].asInt(); }
    std::string getEffect(const std::string& level) const { return root()[level]["effect"].asText(); }
    float getCoinExtra(const std::string& level) const { return root()[level]["coin_add_extra"].asFloat(); }
    float getScoreExtra(const std::string& level) const { return root()[level]["score_add_extra"].asFloat(); }
    float getMagnetTime(const std::string& level) const { return root()[level]["magnet_time"].asFloat(); }
    float getShipTime(const std::string& level) const { return root()[level]["ship_time"].asFloat(); }
    float getHelicopterTime(const std::string& level) const { return root()[level]["helicopter_time"].asFloat(); }
    float getShieldTime(const std::string& level) const { return root()[level]["shield_time"].asFloat(); }
    std::string getRoleIntroduce(int n) const { return root()["roleIntroduce"][n].asText(); }
};
