#pragma once

#include "util/ConfigTable.h"

/// The numbered tips of the loading screen.
class LoadingTipsInfo : public ConfigTable<LoadingTipsInfo> {
public:
    static constexpr const char* kFile = "LOADING_TIPS_INFO.json";

    std::string getTips(int number) const { return root()[number].asText(); }
};
