#pragma once

#include "util/SharingKit.h"

/// Sharing on the desktop: there is no menu, and the title and link go to the clipboard for the player to paste.
class ClipboardSharingKit final : public SharingKit {
public:
    // The clipboard needs no keys.
    void open(const std::string& /*appKey*/, bool /*remoteConfig*/) override {}
    void setPlatformConfig(Platform /*platform*/, const Dictionary& /*config*/) override {}

    void showShareMenu(const Menu& menu, const Dictionary& content, ResultHandler onResult) override;
    /// Shows the result of a share in the player's words.
    void toast(const std::string& text) override;
};
