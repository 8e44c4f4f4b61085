#pragma once

#include <mutex>
#include <set>
#include <string>

namespace host {

/// Tells the player, in a message box and on the terminal, of a file that the game needs and cannot use. It watches
/// the log for as long as it lives. Each file is named once. Pictures, sounds and the parts of a file are left to the
/// log: the game can be played without them, and one damaged table would bring dozens.
class DamageNotice {
public:
    DamageNotice();
    ~DamageNotice();

    /// Shows what has been reported since the last call; false when there was nothing. Main thread.
    bool show();

private:
    void note(const std::string& report);

    std::mutex m_mutex;
    std::set<std::string> m_known;
    std::string m_unshown;
    bool m_concernsInstallation = false;
};

/// Says it in one line on the terminal and, when there is a window, in a message box.
void tellPlayer(const std::string& text);

}  // namespace host
