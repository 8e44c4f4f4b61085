#include "News/DBConfig.h"

#include "News/ErrorBox.h"
#include "engine/core/Log.h"
#include "util/ToolEnvironment.h"

DBConfig::DBConfig() {
    connectRecordStoreToEngine();
}

bool DBConfig::LoadAutoSpript(std::string path, bool fromWritable) {
    AutoClear();
    if (!loadScriptOrReport(m_registry, path, fromWritable)) return failWithErrorBox();
    for (const auto& [name, entry] : m_registry.items()) {
        if (!m_scripts.insert(name, setAutoSpript(entry.get()))) return failWithErrorBox();
    }
    return setMsgTex();
}

std::unique_ptr<LevelManage> DBConfig::setAutoSpript(const Levels* entry) const {
    if (!entry) return nullptr;
    const std::string fileName = entry->getStrValue("fileName");
    const std::string inWritableFolder = entry->getStrValue("SD");
    if (fileName.empty() || inWritableFolder.empty()) return nullptr;

    auto script = std::make_unique<LevelManage>(entry->getStrValue("On") != "false");
    if (!loadScriptOrReport(*script, fileName, inWritableFolder != "false")) return nullptr;
    return script;
}

bool DBConfig::setMsgTex() {
    m_textTable = m_scripts.getLevelManage("Message");
    return m_textTable != nullptr;
}

void DBConfig::AutoClear() {
    m_textTable = nullptr;
    m_registry.clear();
    m_scripts.clear();
}

std::string DBConfig::getText(int id, const std::string& section) const {
    const Levels* texts = m_textTable ? m_textTable->getLevels(section) : nullptr;
    return texts ? texts->getStrValue(std::to_string(id)) : std::string();
}

LevelManage* DBConfig::getNewMessageManger() const {
    return m_scripts.getLevelManage("NewMessageManger");
}

Levels* DBConfig::set(std::string& name) {
    std::scoped_lock lock(m_mutex);
    // Records are never removed, so their count is the first free number.
    name = std::to_string(m_ownRecords.items().size());
    Levels* record = m_ownRecords.add(name);
    if (!record) engine::showMessageBox("insert %s to pAssignment error , please check!");
    return record;
}
