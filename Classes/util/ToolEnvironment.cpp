/*
 * Connects the record store to the engine's files, log and message boxes, and loads scripts with a
 * check for completeness.
 */
#include "util/ToolEnvironment.h"

#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "tool/LevelManage.h"
#include "tool/Tool.h"

namespace {

std::string resolvePath(const std::string& path, bool fromWritable) {
    // A writable path is only joined and not looked for, so the file need not exist yet.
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

bool loadScriptOrReport(LevelManage& store, const std::string& file, bool fromWritable) {
    std::string text;
    if (!tool::LoadToFlie(file, text, fromWritable)) {
        engine::reportMissing("script", file);
        return false;
    }
    // The reader takes a script without its end mark, so nothing else would notice one that was cut.
    const bool isWhole = text.find("[OVER]") != std::string::npos;
    std::string path = file;
    const bool loaded = store.loadScript(path, fromWritable);
    // A missing end mark wins over a failed load in the report. A script that loads without its
    // mark is reported and still returns true.
    if (!loaded || !isWhole) engine::reportMissing("script", file, isWhole ? "it is damaged" : "it is cut short");
    return loaded;
}
