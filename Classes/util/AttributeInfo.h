/*
 * Reads the costs, effects and texts of attribute upgrades from a JSON table. Values that hold for
 * a whole attribute come straight from its entry, while values of one level go through at(), which
 * refuses levels below 1. getDescribe() joins both kinds by filling the level's number into the
 * attribute's text.
 */
#pragma once

#include "tool/QelFormat.h"
#include "util/ConfigTable.h"

/// The upgradable attributes "HP", "attack" and "score", with their levels from 1.
class AttributeInfo : public ConfigTable<AttributeInfo> {
public:
    static constexpr const char* kFile = "ATTRIBUTE_INFO.json";

    std::string getName(const std::string& attribute) const { return root()[attribute]["name"].asText(); }
    std::string getDescribeStr(const std::string& attribute) const { return root()[attribute]["describeStr"].asText(); }
    int getMaxLevel(const std::string& attribute) const { return root()[attribute]["maxLevel"].asInt(); }

    int getCostType(const std::string& attribute, int level) const { return at(attribute, level)["costType"].asInt(); }
    int getCostNum(const std::string& attribute, int level) const { return at(attribute, level)["costNum"].asInt(); }
    /// The extra HP, attack or score at that level.
    int getDescribeNum(const std::string& attribute, int level) const {
        return at(attribute, level)["describeNum"].asInt();
    }
    /// The description with that number filled in.
    std::string getDescribe(const std::string& attribute, int level) const {
        // Read before the level is tested, so a level below 1 is logged here as well.
        const double effect = getDescribeNum(attribute, level);
        return level >= 1 ? fillNumbers(getDescribeStr(attribute), {effect}) : std::string();
    }

private:
    JsonView at(const std::string& attribute, int level) const {
        // A refused level gives an empty view, so its costs and effects read as 0.
        return level >= 1 ? root()[attribute]["level"][level]
                          : refuseTableLookup("[ERROR] AttributeInfo - level is error");
    }
};
