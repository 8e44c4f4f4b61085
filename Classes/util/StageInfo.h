#pragma once

#include "model/GameEnums.h"
#include "util/ConfigTable.h"

/// What the stage map says of each stage, from stage 1.
class StageInfo : public ConfigTable<StageInfo> {
public:
    static constexpr const char* kFile = "STAGE_INFO.json";

    std::string getConditionText1(int id) const { return entry(id)["conditionText1"].asText(); }
    std::string getConditionImg1(int id) const { return entry(id)["conditionImg1"].asText(); }
    std::string getConditionText2(int id) const { return entry(id)["conditionText2"].asText(); }
    /// The stars needed to open the stage.
    int getOpenCondition(int id) const { return entry(id)["openCondition"].asInt(); }

private:
    JsonView entry(int id) const {
        return id >= 1 && id <= stage::kCount ? root()[id]
                                              : refuseTableLookup("[ERROR] (StageInfo) {stageId is error}");
    }
};
