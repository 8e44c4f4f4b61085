#pragma once

#include <string>
#include <vector>

#include "util/JsonConfigUtil.h"

/// One of a boss's script files. Under each key it lists numbers: "total" says how many, and "1", "2", ... hold them.
/// In the main script they are steps; in the others each is a row of projectiles, one to a bit.
class BossScript {
public:
    BossScript() = default;
    /// A missing or damaged file is logged and gives an empty script.
    explicit BossScript(const std::string& file) : m_document(JsonConfigUtil::loadConfig(file)) {}

    bool isEmpty() const { return !m_document.root().exists(); }
    /// None when the key is missing or any of its numbers is.
    std::vector<int> rows(int key) const;

private:
    JsonDocument m_document;
};
