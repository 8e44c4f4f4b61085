/*
 * Formats messages and passes each to whichever sinks are set: a file, the terminal and a watcher.
 * log(), reportMissing() and showMessageBox() build their text and then call write(), which holds
 * one mutex while it serves the sinks, so lines from several threads do not mix. The Log setters
 * change the same shared Sinks object.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace engine {

namespace {

constexpr long kMaxFileBytes = 1 << 20;
constexpr size_t kMaxLineBytes = 8192;

struct Sinks {
    // Recursive because openFile() calls closeFile() while it already holds the lock.
    std::recursive_mutex mutex;
    std::FILE* file = nullptr;
    std::string path;
    bool echo = false;
    Log::Watcher watcher;
    std::string watchedLine;  // kept for its capacity
    std::function<void(const std::string&, const std::string&)> presenter;
};

// Never destroyed, since the destructors of other statics may still log.
Sinks& sinks() {
    static Sinks* const instance = new Sinks;
    return *instance;
}

void appendToFile(Sinks& out, const char* text) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::fprintf(out.file, "%02d:%02d:%02d %s\n", local.tm_hour, local.tm_min, local.tm_sec, text);
    std::fflush(out.file);
    // The size is checked after the write, so a file may pass the bound by part of a line. The
    // rename replaces an earlier ".old" file. If the new file cannot be opened, `file` becomes
    // null and write() skips it from then on.
    if (std::ftell(out.file) < kMaxFileBytes) return;
    std::fclose(out.file);
    std::rename(out.path.c_str(), (out.path + ".old").c_str());
    out.file = std::fopen(out.path.c_str(), "w");
}

void write(Log::Kind kind, const char* text) {
    Sinks& out = sinks();
    const std::scoped_lock lock(out.mutex);
    if (out.file) appendToFile(out, text);
    if (out.echo) std::fprintf(stderr, "%s\n", text);
    if (out.watcher) out.watcher(kind, out.watchedLine.assign(text));
}

}  // namespace

void log(const char* format, ...) {
    std::array<char, kMaxLineBytes> line;
    va_list arguments;
    va_start(arguments, format);
    // A longer message is cut to 8191 bytes and still ends with a null.
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);
    write(Log::Kind::kLine, line.data());
}

void reportMissing(std::string_view kind, std::string_view name, std::string_view reason) {
    std::string text = std::string(kind) + " \"" + std::string(name) + "\" ";
    // With kind "picture" and name "a.png" the line reads: picture "a.png" is missing. A reason
    // turns the ending into: cannot be used: followed by the reason.
    text += reason.empty() ? "is missing" : "cannot be used: " + std::string(reason);
    write(Log::Kind::kMissing, text.c_str());
}

void showMessageBox(const std::string& text, const std::string& title) {
    // Logged first, so the text is on record while the presenter waits. write() has released the
    // lock by then, so other threads can go on logging.
    write(Log::Kind::kMessageBox, ("message box: " + (title.empty() ? text : title + ": " + text)).c_str());
    if (sinks().presenter) sinks().presenter(text, title);
}

bool Log::openFile(const std::string& path) {
    const std::scoped_lock lock(sinks().mutex);
    closeFile();
    sinks().path = path;
    sinks().file = std::fopen(path.c_str(), "a");
    return sinks().file != nullptr;
}

void Log::closeFile() {
    const std::scoped_lock lock(sinks().mutex);
    if (sinks().file) std::fclose(sinks().file);
    sinks().file = nullptr;
}

void Log::setEchoToTerminal(bool echo) {
    const std::scoped_lock lock(sinks().mutex);
    sinks().echo = echo;
}

void Log::setWatcher(Watcher watcher) {
    const std::scoped_lock lock(sinks().mutex);
    sinks().watcher = std::move(watcher);
}

void Log::setMessageBoxPresenter(std::function<void(const std::string&, const std::string&)> presenter) {
    sinks().presenter = std::move(presenter);
}

}  // namespace engine
