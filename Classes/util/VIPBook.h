#pragma once

#include "util/ConfigTable.h"

/// The VIP table. The game has no VIP rules yet, so reading it only logs its first two entries.
class VIPBook : public ConfigTable<VIPBook> {
public:
    static constexpr const char* kFile = "VIP_BOOK.json";

    void init();
};
