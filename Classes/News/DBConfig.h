#pragma once

#include <memory>
#include <string>

#include "tool/Singleton.h"
#include "tool/sLevelManage.h"
#include "util/QelMutex.h"

/// The script registry. It reads a line script whose sections each name a script file, loads those, and keeps them by
/// section name; the one under "Message" is the text table. It also hands out free records that it keeps owning.
/// Only set() may be called from other threads than the main one.
class DBConfig : public Singleton<DBConfig> {
public:
    DBConfig();

    /// Loads the registry and its scripts in place of those loaded before. Without a "Message" section it fails.
    bool LoadAutoSpript(std::string path, bool fromWritable);
    /// Loads the script that one registry section describes; null when that fails.
    std::unique_ptr<LevelManage> setAutoSpript(const Levels* entry) const;
    /// Finds the text table among the loaded scripts.
    bool setMsgTex();
    /// Drops the registry and its scripts; the records handed out by set() stay.
    void AutoClear();
    void clear() {}

    /// The text with this id in a section of the text table, or an empty one.
    std::string getText(int id, const std::string& section) const;
    std::string getText2(int id, const std::string& section) const { return getText(id, section); }
    /// The definitions of the scripted message panels, or null.
    LevelManage* getNewMessageManger() const;

    /// A new empty record that lives as long as this object; `name` receives the number it is kept under.
    Levels* set(std::string& name);

private:
    QelMutex m_mutex;
    LevelManage m_ownRecords;
    LevelManage m_registry;
    sLevelManage m_scripts;
    LevelManage* m_textTable = nullptr;
};
