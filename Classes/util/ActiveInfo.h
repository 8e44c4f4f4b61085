#pragma once

#include "util/ConfigTable.h"

/// The daily activities, from id 0.
class ActiveInfo : public ConfigTable<ActiveInfo> {
public:
    static constexpr const char* kFile = "ACTIVE_INFO.json";
    static constexpr int kLastId = 12;

    std::string getCondition(int id) const { return activity(id)["condition"].asText(); }
    int getCompeleTimes(int id) const { return activity(id)["times"].asInt(); }
    /// Activity points.
    int getReward(int id) const { return activity(id)["reward"].asInt(); }
    /// The number of the screen that the activity leads to.
    int getCorrelationLayer(int id) const { return activity(id)["layer"].asInt(); }

private:
    JsonView activity(int id) const {
        return id >= 0 && id <= kLastId ? root()[id] : refuseTableLookup("[ERROR] active Id is null");
    }
};
