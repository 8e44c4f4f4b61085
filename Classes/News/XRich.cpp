#include "News/XRich.h"

#include "engine/scene/Sprite.h"
#include "engine/skeleton/Armature.h"
#include "tool/Colors.h"
#include "tool/cDecompose.h"

using namespace engine;

namespace {

constexpr Color kDefaultColor = kWhite;
constexpr const char* kDefaultFont = "Arial";
constexpr int kDefaultFontSize = 20;

// The items of a head.
constexpr int kKindItem = 1;
enum TextItem { kColorItem = 2, kFontItem, kFontSizeItem };
enum JsonItem { kArmatureItem = 2, kAnimationItem, kBlendFramesItem, kLoopItem };

int numberOr(const cDecompose& head, int item, int fallback) {
    const int number = head.getDecompose(item);
    return number == Levels::kMissing ? fallback : number;
}

Color colorOf(int code) {
    if (code == Levels::kMissing) return kDefaultColor;
    const int packed = tool::getColors(code);
    return {static_cast<uint8_t>(packed), static_cast<uint8_t>(packed >> 8), static_cast<uint8_t>(packed >> 16)};
}

/// What lies before the closing tag. Without that tag there is no content, and the rest of the text is lost.
std::string takeContent(std::string_view& text, std::string_view closingTag) {
    const size_t end = text.find(closingTag);
    const std::string_view whole = std::exchange(text, {});
    if (end == whole.npos) return {};
    text = whole.substr(end + closingTag.size());
    return std::string(whole.substr(0, end));
}

}  // namespace

bool XRich::setString(std::string_view text) {
    clearRich();
    return addString(text);
}

bool XRich::addString(std::string_view text) {
    while (!text.empty()) {
        if (!getString(text)) return false;
    }
    return true;
}

void XRich::clearRich() {
    while (m_nextTag > 1) removeElement(--m_nextTag);
}

std::string XRich::midFirst(std::string_view text, char open, char close, size_t& position, bool& found) {
    const size_t first = text.find(open);
    const size_t last = text.find(close);
    found = first < last && last != text.npos && text.find(open, first + 1) > last;
    if (!found) return {};
    position = last + 1;
    return std::string(text.substr(first + 1, last - first - 1));
}

bool XRich::getString(std::string_view& text) {
    size_t afterHead = 0;
    bool found = false;
    const std::string items = midFirst(text, '<', '>', afterHead, found);
    if (!found) {
        append({.color = kDefaultColor,
                .text = std::string(std::exchange(text, {})),
                .font = kDefaultFont,
                .fontSize = kDefaultFontSize});
        return true;
    }
    text.remove_prefix(afterHead);
    cDecompose head;
    return head.decomposeToLevel(items, ',', kKindItem) && check(head, text);
}

bool XRich::check(const cDecompose& head, std::string_view& text) {
    const std::string kind = head.getStrDecompose(kKindItem);
    if (kind == "Text") return parsingText(head, text);
    if (kind == "Image") return parsingImage(text);
    if (kind == "Json") return parsingJson(head, text);
    return !kind.empty();
}

bool XRich::parsingText(const cDecompose& head, std::string_view& text) {
    const std::string font = head.getStrDecompose(kFontItem);
    append({.color = colorOf(head.getDecompose(kColorItem)),
            .text = takeContent(text, "</Text>"),
            .font = font.empty() ? kDefaultFont : font,
            .fontSize = static_cast<float>(numberOr(head, kFontSizeItem, kDefaultFontSize))});
    return true;
}

bool XRich::parsingImage(std::string_view& text) {
    append({.node = Sprite::create(takeContent(text, "</Image>"))});
    return true;
}

bool XRich::parsingJson(const cDecompose& head, std::string_view& text) {
    const std::string file = takeContent(text, "</Json>");
    const std::string name = head.getStrDecompose(kArmatureItem);
    const std::string animation = head.getStrDecompose(kAnimationItem);
    if (name.empty() || animation.empty()) return false;

    const RefPtr<Armature> armature = Armature::create(file, name);
    if (!armature) return false;
    armature->play(animation, numberOr(head, kBlendFramesItem, Armature::kDefault),
                   numberOr(head, kLoopItem, Armature::kDefault));
    append({.node = armature});
    return true;
}

void XRich::append(RichElement element) {
    element.tag = m_nextTag++;
    pushBackElement(std::move(element));
}
