#include "view/home/common/ScreenLayer.h"

#include "util/GameSound.h"
#include "view/home/common/MyUIHelper.h"

using namespace engine;

bool ScreenLayer::loadLayout(const std::string& file, int localZ) {
    const RefPtr<Widget> root = Layout::load(file);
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

void ScreenLayer::onTap(Widget* widget, Tap tap, TapSound sound) {
    widget->setOnTap([tap = std::move(tap), sound] {
        play(sound);
        tap();
    });
}

void ScreenLayer::onTap(std::string_view path, Tap tap, TapSound sound) const {
    onTap(find(path), std::move(tap), sound);
}

void ScreenLayer::closeOnTap(std::string_view path, TapSound sound) {
    const Tap closeScreen = [this] { close(); };
    onTap(path, closeScreen, sound);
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

void ScreenLayer::open(Node* screen, int dz) {
    MyUIHelper::addLayer(this, screen, dz);
}
