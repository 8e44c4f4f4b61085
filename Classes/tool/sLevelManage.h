#pragma once

#include "tool/LevelManage.h"

/// A set of named LevelManages: the loaded scripts, or a packet body of three levels.
class sLevelManage : public NamedStore<LevelManage> {
public:
    explicit sLevelManage(bool scrambleValues = true) : NamedStore(scrambleValues) {}

    /// The store, or null.
    LevelManage* getLevelManage(const std::string& name) const { return find(name); }

    /// Reads blocks "[^name=" bracket form "^]" up to the first zero byte.
    bool setBuffer(std::string_view bytes, bool clearFirst);
};
