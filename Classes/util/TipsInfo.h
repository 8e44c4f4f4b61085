/*
 * Looks up texts in one table, with numbered tips at the top level and keyed messages under
 * "message".
 */
#pragma once

#include "util/ConfigTable.h"

/// Numbered tips, and messages by key.
class TipsInfo : public ConfigTable<TipsInfo> {
public:
    static constexpr const char* kFile = "TIPS_INFO.json";

    std::string getTips(int number) const { return root()[number].asText(); }
    std::string getMessage(const std::string& key) const { return root()["message"][key].asText(); }
};
