#pragma once

#include "tool/LevelManage.h"

/// "player.txt" in the writable directory: a record store in bracket form, scrambled as a whole. It keeps the user
/// name for the automatic login, and never the password.
class SaveFile {
public:
    static constexpr const char* kPlayerSection = "player";
    static constexpr const char* kUserNameKey = "username";

    /// Reads the file. One that is missing, empty or damaged is built again from the default script.
    void load();
    /// Writes the whole store; after a failure the old file is still there.
    bool save() const;

    LevelManage& store() { return m_store; }
    const LevelManage& store() const { return m_store; }

private:
    /// Unscrambles the file's bytes in place and reads them; false when they do not hold the user name.
    bool readStore(std::string& bytes);

    LevelManage m_store;
};
