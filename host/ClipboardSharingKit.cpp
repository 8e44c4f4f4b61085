#include "host/ClipboardSharingKit.h"

#include <array>
#include <utility>

#include "engine/platform/Desktop.h"
#include "view/home/common/MyUIHelper.h"

namespace {

std::string valueOf(const SharingKit::Dictionary& content, const std::string& key) {
    const auto entry = content.find(key);
    return entry == content.end() ? "" : entry->second;
}

/// The game words a share's result as a phone's kit does; the desktop tells the player in English what it did.
constexpr std::array<std::pair<std::string_view, const char*>, 3> kResultTexts{{
    {"分享成功", "Link copied to clipboard"},
    {"分享失败", "The link could not be copied"},
    {"分享取消", "Sharing cancelled"},
}};

}  // namespace

void ClipboardSharingKit::showShareMenu(const Menu& /*menu*/, const Dictionary& content, ResultHandler onResult) {
    if (engine::copyToClipboard(valueOf(content, "title") + '\n' + valueOf(content, "url"))) {
        onResult(State::kSuccess, Platform::kNone, content, "");
    } else {
        onResult(State::kFailure, Platform::kNone, content, "the clipboard cannot be written");
    }
}

void ClipboardSharingKit::toast(const std::string& text) {
    for (const auto& [result, shown] : kResultTexts) {
        if (text == result) return MyUIHelper::TextTips(shown);
    }
    MyUIHelper::TextTips(text);
}
