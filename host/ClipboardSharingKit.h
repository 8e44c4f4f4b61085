#pragma once

#include "util/SharingKit.h"

/// Sharing on the desktop: there is no menu, and the title and link go to the clipboard for the player to paste.
class ClipboardSharingKit final : public SharingKit {
public:
    // The clipboard needs no keys.
    void open(const std::string& /*appKey*/, bool /*remoteConfig*/) override {}
    void setPlatformConfig(Platform /*platform*/, const Dictionary& /*config*/) override {}

    void showShareMenu(const Menu& menu, const Dictionary& content, ResultHandler onResult) override;
    /// Adds what became of the last share, since no menu has shown it.
    void toast(const std::string& text) override;

private:
    bool m_copied = false;
};
