#pragma once

#include "model/GameEnums.h"
#include "util/ConfigTable.h"

/// The buddy cards. A card's skill has one or two variables, numbered from 1, whose values grow with its level.
class BuddyInfo : public ConfigTable<BuddyInfo> {
public:
    static constexpr const char* kFile = "BUDDY_INFO_T.json";

    int getColor(int id) const { return card(id)["color"].asInt(); }
    std::string getName(int id) const { return card(id)["name"].asText(); }
    std::string getIntroduce(int id) const { return card(id)["introduce"].asText(); }
    std::string getBgPath(int id) const { return card(id)["bgPath"].asText(); }
    /// Selling pays this times the card's level.
    int getCost(int id) const { return card(id)["cost"].asInt(); }

    int getSkillNum(int id) const { return card(id)["skillLevel"]["num"].asInt(); }
    /// The name of variable `n`, as the battle knows it.
    std::string getSkillType(int id, int n) const {
        return card(id)["skillLevel"]["type" + std::to_string(n)].asText();
    }
    float getSkillVar(int id, int level, int n) const {
        return card(id)["skillLevel"][level]["var" + std::to_string(n)].asFloat();
    }
    /// The skill's description with the level's values filled in as whole numbers.
    std::string getSkillName(int id, int level) const;

    /// The ids in the order of the collection book.
    std::vector<int> getHandbook() const { return root()["handbook"].asIntList(); }

private:
    JsonView card(int id) const {
        return id >= buddy::kFirstId ? root()[id]
                                     : refuseTableLookup("[ERROR] get buddy info fail , buddy Id is error !");
    }
};
