#include "util/ToolEnvironment.h"

#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "tool/Tool.h"

namespace {

std::string resolvePath(const std::string& path, bool fromWritable) {
    return fromWritable ? engine::Files::writableFolder() + path : engine::Files::find(path);
}

}  // namespace

void connectRecordStoreToEngine() {
    static std::once_flag connected;
    std::call_once(connected, [] {
        tool::setEnvironment({
            .resolvePath = resolvePath,
            .log = [](const std::string& line) { engine::log("%s", line.c_str()); },
            .showMessageBox = [](const std::string& text) { engine::showMessageBox(text); },
        });
    });
}

void reportUnusableScript(const std::string& file) {
    engine::reportMissing("script", file, engine::Files::exists(file) ? "it is damaged" : "");
}
