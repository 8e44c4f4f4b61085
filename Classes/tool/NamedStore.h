#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "tool/Strings.h"
#include "tool/def.h"

/// What LevelManage and sLevelManage share: they own named items, and read them from a run of "[name=body]" blocks.
template <typename Item>
class NamedStore : public def {
public:
    using Items = std::map<std::string, std::unique_ptr<Item>>;

    /// Takes the item; when the name exists the result is false and the caller keeps it.
    bool insert(const std::string& name, std::unique_ptr<Item>&& item) {
        return item && m_items.try_emplace(name, std::move(item)).second;
    }

    /// A new empty item under `name`, or null when the name exists.
    Item* add(const std::string& name) {
        return insert(name, std::make_unique<Item>(m_scrambleValues)) ? find(name) : nullptr;
    }

    const Items& items() const { return m_items; }
    void clear() { m_items.clear(); }

protected:
    explicit NamedStore(bool scrambleValues) : m_scrambleValues(scrambleValues) {}

    Item* find(const std::string& name) const {
        const auto entry = m_items.find(name);
        return entry == m_items.end() ? nullptr : entry->second.get();
    }

    /// Reads blocks that follow each other directly; `readBody(item, body)` fills each new item. An empty text counts
    /// as one block without name or body.
    template <typename ReadBody>
    bool readBlocks(std::string_view text, std::string_view opening, std::string_view closing, ReadBody readBody) {
        do {
            std::string_view block;
            if (!text.empty()) {
                const std::size_t end = text.find(closing, opening.size());
                if (!text.starts_with(opening) || end == text.npos) return false;
                block = text.substr(opening.size(), end - opening.size());
                text.remove_prefix(end + closing.size());
            }
            const std::string name = tool::jumpString(block, '=');
            auto item = std::make_unique<Item>(m_scrambleValues);
            if (!readBody(*item, block) || !insert(name, std::move(item))) return false;
        } while (!text.empty());
        return true;
    }

private:
    Items m_items;
    bool m_scrambleValues;
};
