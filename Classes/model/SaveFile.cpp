/*
 * Keeps the record store in an encrypted file in the writable folder. Loading decrypts and checks
 * the file, and falls back to a default script when it is missing, empty or unreadable; the
 * defaults are then saved at once. Saving encrypts with the same key that loading uses.
 */
#include "model/SaveFile.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "tool/KeyPairs.h"
#include "tool/Tool.h"
#include "util/ToolEnvironment.h"

namespace {

constexpr const char* kFileName = "player.txt";
constexpr const char* kDefaultScript = "Basic_ol.txt";
constexpr const char* kKind = "save file";

std::string path() {
    return engine::Files::writableFolder() + kFileName;
}

}  // namespace

void SaveFile::load() {
    connectRecordStoreToEngine();
    std::string bytes;
    // A missing or empty file is no error: it simply gets the defaults.
    if (tool::LoadToFlie(kFileName, bytes, true)) {
        if (readStore(bytes)) return;
        engine::reportMissing(kKind, path(), "it is damaged, so a new one is made");
    }

    // A failed read may have left sections behind, which must not mix with the defaults.
    m_store.clear();
    if (!loadScriptOrReport(m_store, kDefaultScript)) {
        m_store.clear();
        engine::showMessageBox("format");
        return;
    }
    save();
}

// Decrypts the caller's bytes in place, so they cannot be read a second time. Text that parses is
// still rejected without a user name; after a logout the name is "0", which passes.
bool SaveFile::readStore(std::string& bytes) {
    tool::aDecryptChar(bytes.data(), static_cast<int>(bytes.size()), &tool::kSaveFileKey);
    if (!m_store.setBuffer(bytes, true, BUFFERTYPE::kBracket)) return false;
    const Levels* player = m_store.getLevels(kPlayerSection);
    return player && !player->getStrValue(kUserNameKey).empty();
}

bool SaveFile::save() const {
    std::vector<unsigned char> bytes = m_store.getBuffer(0, BUFFERTYPE::kBracket);
    // An empty result is not written, so the file on disk keeps its last contents.
    if (bytes.empty()) return false;
    tool::aEncryptChar(bytes.data(), static_cast<int>(bytes.size()), &tool::kSaveFileKey);
    if (tool::saveToFlie(kFileName, bytes.data(), bytes.size())) return true;
    engine::reportMissing(kKind, path(), "it cannot be written");
    return false;
}
