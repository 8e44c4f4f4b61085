/*
 * Carries the work that screens built from a layout file have in common. Loading puts the root
 * widget into m_layout, and the setters and path-based taps look up their widget under that root
 * on each call. So a layout must be loaded before any of them is used.
 */
#include "view/home/common/ScreenLayer.h"

#include "util/GameSound.h"
#include "view/home/common/MyUIHelper.h"

using namespace engine;

bool ScreenLayer::loadLayout(const std::string& file, int localZ) {
    const RefPtr<Widget> root = Layout::load(file);
    // On failure m_layout stays as it was and nothing is added, so the caller can give up or put
    // something else in its place.
    if (!root) return false;
    m_layout = add(root, localZ);
    return true;
}

void ScreenLayer::loadLayoutOrBlank(const std::string& file, int localZ) {
    if (!loadLayout(file, localZ)) m_layout = add(Panel::create(), localZ);
}

void ScreenLayer::play(TapSound sound) {
    switch (sound) {
        case TapSound::kClick: return GameSound::playEffectMusic(sound::kButtonClick);
        case TapSound::kClose: return GameSound::playEffectMusic(sound::kCloseClick);
        case TapSound::kPage: return GameSound::playEffectMusic(sound::kChangePage);
        case TapSound::kNone: return;
    }
}

void ScreenLayer::onTap(Widget* widget, TapSound sound, Tap tap) {
    // The sound comes before the closure, because the closure may close this screen or open
    // another.
    widget->setOnTap([tap = std::move(tap), sound] {
        play(sound);
        tap();
    });
}

void ScreenLayer::closeOnTap(std::string_view path, TapSound sound) {
    onTap(path, sound, [this] { close(); });
}

void ScreenLayer::close() {
    removeFromParent();
}

void ScreenLayer::setText(std::string_view path, const std::string& text) const {
    find<TextWidget>(path)->setText(text);
}

void ScreenLayer::setNumber(std::string_view path, long long number) const {
    find<TextWidget>(path)->setNumber(number);
}

void ScreenLayer::setPicture(std::string_view path, const std::string& picture) const {
    find<Image>(path)->setPicture(picture);
}

void ScreenLayer::setShown(std::string_view path, bool shown) const {
    find(path)->setVisible(shown);
}

void ScreenLayer::setRowText(std::string_view path, const std::string& text) const {
    setText(path, text);
    // It is the parent of the label that is hidden, so everything else in that row goes with it.
    if (Node* row = find(path)->getParent()) row->setVisible(!text.empty());
}

void ScreenLayer::setBadgeCount(std::string_view path, long long count) const {
    setNumber(path, count);
    // The number is written even for 0 or less; only the badge round it is hidden.
    if (Node* badge = find(path)->getParent()) badge->setVisible(count > 0);
}

void ScreenLayer::open(Node* screen, int dz) {
    MyUIHelper::addLayer(this, screen, dz);
}
