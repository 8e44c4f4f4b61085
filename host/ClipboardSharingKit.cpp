#include "host/ClipboardSharingKit.h"

#include "engine/platform/Desktop.h"
#include "view/home/common/MyUIHelper.h"

namespace {

std::string valueOf(const SharingKit::Dictionary& content, const std::string& key) {
    const auto entry = content.find(key);
    return entry == content.end() ? "" : entry->second;
}

}  // namespace

void ClipboardSharingKit::showShareMenu(const Menu& /*menu*/, const Dictionary& content, ResultHandler onResult) {
    m_copied = engine::copyToClipboard(valueOf(content, "title") + '\n' + valueOf(content, "url"));
    if (m_copied) {
        onResult(State::kSuccess, Platform::kNone, content, "");
    } else {
        onResult(State::kFailure, Platform::kNone, content, "the clipboard cannot be written");
    }
}

void ClipboardSharingKit::toast(const std::string& text) {
    MyUIHelper::TextTips(text + (m_copied ? "\nLink copied to clipboard" : "\nThe link was not copied."));
}
