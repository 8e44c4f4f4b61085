#pragma once

#include "util/ConfigTable.h"

/// The rules text, the entry fees and the rewards of a PvP match, by key.
class PVPInfo : public ConfigTable<PVPInfo> {
public:
    static constexpr const char* kFile = "PVP_INFO.json";

    std::string getString(const std::string& key) const { return root()[key].asText(); }
    int getValue(const std::string& key) const { return root()[key].asInt(); }
};
