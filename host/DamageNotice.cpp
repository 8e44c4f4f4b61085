/*
 * Gathers the log's reports of missing things into one message for the player. The constructor
 * hooks into the log, note filters and stores what comes in, and show takes the stored text and
 * empties it; a mutex guards what they share.
 */
#include "host/DamageNotice.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace host {

namespace {

// A report starts with the kind of the thing and its name in quotes.
constexpr std::string_view kInstalledKinds[] = {"table \"",         "layout \"", "skeleton \"", "script \"",
                                                "ladder object \"", "sheet \"",  "font \""};
constexpr std::string_view kSaveFileKind = "save file \"";

}  // namespace

DamageNotice::DamageNotice() {
    engine::Log::setWatcher([this](engine::Log::Kind kind, const std::string& text) {
        if (kind == engine::Log::Kind::kMissing) note(text);
    });
}

DamageNotice::~DamageNotice() {
    // The watcher holds a pointer to this object, so it must be gone before the members are.
    engine::Log::setWatcher(nullptr);
}

void DamageNotice::note(const std::string& report) {
    const bool installed = std::ranges::any_of(kInstalledKinds, [&](auto kind) { return report.starts_with(kind); });
    if (!installed && !report.starts_with(kSaveFileKind)) return;
    const std::scoped_lock lock(m_mutex);
    // The set is not emptied by show, so a repeated report stays silent for the object's whole
    // life.
    if (!m_known.insert(report).second) return;
    m_unshown += (m_unshown.empty() ? "The " : "\nThe ") + report + (report.ends_with('.') ? "" : ".");
    m_concernsInstallation |= installed;
}

bool DamageNotice::show() {
    std::unique_lock lock(m_mutex);
    std::string text = std::exchange(m_unshown, {});
    if (std::exchange(m_concernsInstallation, false)) {
        text = "The game's installation is damaged.\n" + text + "\nTo mend it, delete the folder " +
               engine::Files::root() + "/res and start ./run again.";
    }
    // Released before the message box: a report that arrives while it is open would otherwise wait
    // for the lock.
    lock.unlock();
    if (!text.empty()) tellPlayer(text);
    return !text.empty();
}

void tellPlayer(const std::string& text) {
    std::string line = text;
    std::ranges::replace(line, '\n', ' ');
    std::cerr << "pomble: " << line << '\n';
    engine::showMessageBox(text);
}

}  // namespace host
