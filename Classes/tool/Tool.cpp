/*
 * Loads and saves whole files and reports errors, reaching the surrounding program only through
 * the function pointers in one shared environment. Each load or save first turns its path into a
 * full one there, then works on an XFile. Saving goes through a temporary file that is renamed
 * over the target once its bytes are on disk.
 */
#include "tool/Tool.h"

#include <cstdio>
#include <filesystem>
#include <utility>

#include "tool/QelFormat.h"
#include "tool/XFile.h"

namespace tool {
namespace {

// Set at compile time, so static constructors in other files can already use it.
constinit Environment g_environment{
    .resolvePath = [](const std::string& path, bool) { return path; },
    .log = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); },
    .showMessageBox = [](const std::string&) {},
};

bool writeFile(const std::string& path, const void* bytes, std::size_t count) {
    XFile file;
    // The order matters: the bytes must be on disk before the caller renames the file.
    return file.Open(path, XFile::kWriteBinary) && file.Write(bytes, count) == count && file.Sync() && file.Close();
}

}  // namespace

Environment setEnvironment(const Environment& environment) {
    return std::exchange(g_environment, environment);
}

void getPath(std::string& path, bool fromWritable) {
    path = g_environment.resolvePath(path, fromWritable);
}

bool LoadToFlie(std::string path, std::string& data, bool fromWritable) {
    getPath(path, fromWritable);
    data.clear();
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    XFile file;
    if (error || !file.Open(path, XFile::kRead)) return false;
    data.resize(size);
    // Shrinks the text to what was really read, in case the file got shorter after it was
    // measured.
    data.resize(file.Read(data.data(), data.size()));
    return !data.empty();
}

bool saveToFlie(std::string path, const void* bytes, std::size_t count) {
    getPath(path, true);
    // A rename is all or nothing, so a kill or a full disk cannot leave half a file.
    const std::string temporary = path + ".tmp";
    if (writeFile(temporary, bytes, count) && XFile::Rename(temporary, path)) return true;
    XFile::Remove(temporary);
    return false;
}

void logError(const std::string& message, const std::string& detail) {
    g_environment.log(QelFormat("error = %s\r\nLine = %s ", message.c_str(), detail.c_str()));
}

void Anerror(const std::string& message, const std::string& detail) {
    logError(message, detail);
    g_environment.showMessageBox(message);
}

}  // namespace tool
