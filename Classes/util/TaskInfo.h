/*
 * Reads a task's demand, reward and text from one table entry chosen by its id.
 */
#pragma once

#include "util/ConfigTable.h"

/// The tasks, from id 1.
class TaskInfo : public ConfigTable<TaskInfo> {
public:
    static constexpr const char* kFile = "TASK_INFO.json";

    int getDemand(int id) const { return task(id)["demand"].asInt(); }
    int getRewardType(int id) const { return task(id)["item"].asInt(); }
    int getRewardNum(int id) const { return task(id)["num"].asInt(); }
    std::string getTaskDisc(int id) const { return task(id)["disc"].asText(); }

private:
    // An id below 1 yields a default view instead of going to refuseTableLookup(); there is no
    // upper limit here.
    JsonView task(int id) const { return id >= 1 ? root()[id] : JsonView(); }
};
