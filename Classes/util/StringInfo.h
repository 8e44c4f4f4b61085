#pragma once

#include "util/ConfigTable.h"

/// The texts that the player reads, by key.
class StringInfo : public ConfigTable<StringInfo> {
public:
    static constexpr const char* kFile = "STRING_INFO.json";

    std::string getString(const std::string& key) const { return root()[key].asText(); }
};
