#pragma once

#include <string>

#include "tool/Singleton.h"
#include "util/JsonConfigUtil.h"

/// Logs `error` and gives a view in which nothing is found: the answer to an id outside a table's range.
JsonView refuseTableLookup(const char* error);

/// Base of the configuration tables. Each wraps the JSON file named by its `kFile`, reads it on first use, and is
/// destroyed when the scene ends (Function::sceneEnd), so never keep a pointer to one. A missing member reads as zero
/// or an empty text.
template <typename Table>
class ConfigTable : public Singleton<Table> {
public:
    void init() { m_document = JsonConfigUtil::loadConfig(Table::kFile); }

protected:
    JsonView root() const { return m_document.root(); }

private:
    JsonDocument m_document;
};
