#include "model/SaveFile.h"

#include "engine/core/Log.h"
#include "tool/KeyPairs.h"
#include "tool/Tool.h"
#include "util/ToolEnvironment.h"

namespace {

constexpr const char* kFileName = "player.txt";
constexpr const char* kDefaultScript = "Basic_ol.txt";

}  // namespace

void SaveFile::load() {
    connectRecordStoreToEngine();
    if (readFile()) return;

    m_store.clear();
    std::string script = kDefaultScript;
    if (!m_store.loadScript(script, false)) {
        m_store.clear();
        engine::showMessageBox("format");
        return;
    }
    save();
}

bool SaveFile::readFile() {
    std::string bytes;
    if (!tool::LoadToFlie(kFileName, bytes, true)) return false;
    tool::aDecryptChar(bytes.data(), static_cast<int>(bytes.size()), &tool::kSaveFileKey);
    if (!m_store.setBuffer(bytes, true, BUFFERTYPE::kBracket)) return false;
    const Levels* player = m_store.getLevels(kPlayerSection);
    return player && !player->getStrValue(kUserNameKey).empty();
}

bool SaveFile::save() const {
    std::vector<unsigned char> bytes = m_store.getBuffer(0, BUFFERTYPE::kBracket);
    if (bytes.empty()) return false;
    tool::aEncryptChar(bytes.data(), static_cast<int>(bytes.size()), &tool::kSaveFileKey);
    return tool::saveToFlie(kFileName, bytes.data(), bytes.size());
}
