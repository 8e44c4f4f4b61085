#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Writes one printf-style line to the log. Any thread.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

/// Logs that a resource, widget or animation was asked for and is missing, or cannot be read.
/// `kind` is a word such as "picture"; `reason` is empty when the thing is simply absent.
void reportMissing(std::string_view kind, std::string_view name, std::string_view reason = {});

/// Shows a message box and waits for it; without a display it is only logged. Main thread.
void showMessageBox(const std::string& text, const std::string& title = {});

/// Where the log goes. The host sets this up; tools and tests may watch it.
class Log {
public:
    enum class Kind { kLine, kMissing, kMessageBox };
    using Watcher = std::function<void(Kind kind, const std::string& text)>;

    /// Appends to `path`. When the file has grown to its bound it becomes "`path`.old" and a new one starts.
    static bool openFile(const std::string& path);
    static void closeFile();
    static void setEchoToTerminal(bool echo);
    /// The watcher is called on the thread that logs, one line at a time.
    static void setWatcher(Watcher watcher);
    /// Set by the window, which knows whether there is a display.
    static void setMessageBoxPresenter(
        std::function<void(const std::string& text, const std::string& title)> presenter);
};

}  // namespace engine
