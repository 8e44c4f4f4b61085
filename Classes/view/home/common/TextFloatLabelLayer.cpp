/*
 * Shows short messages over the running scene, one at a time. Each show method first checks that
 * the toast is free, then builds new content, hands it to present() and starts a fade, at once or
 * on a tap. The end of the fade calls hide(), which frees the toast for the next message. Being
 * attached to a parent is the only record that a toast is shown, so hide() must detach the layer.
 */
#include "view/home/common/TextFloatLabelLayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widgets.h"
#include "model/GameEnums.h"
#include "view/home/common/AssetIcon.h"
#include "view/home/common/HomeOrder.h"

using namespace engine;

namespace {

struct Timing {
    float wait;
    float fade;
};
// The wait and the fade add up: a plain text stays 1.5 and fades over 1, so new toasts are dropped
// for 2.5 in all.
constexpr Timing kTextTiming{1.5f, 1};
constexpr Timing kTouchedTiming{0.1f, 0.1f};
constexpr Timing kItemTiming{0.5f, 1};
constexpr Timing kCoinTiming{0.5f, 2};

constexpr float kBubbleBorder = 10;
constexpr float kBubblePadding = 100;
/// Longer texts wrap, so that the bubble and the frames stay inside the window.
constexpr float kWidestText = 500;

/// How much larger than the text each of the three frames is.
struct Frame {
    const char* name;
    Size padding;
};
constexpr Frame kFrames[] = {{"frameBgImg", {60, 70}}, {"tipFrameBgUpImg", {35, 50}}, {"tipFrameBgImg", {20, 30}}};

/// Wraps the label if it is too wide, and leaves it exactly as large as its text.
void wrap(Text& label) {
    // The first width makes long lines break so that the text can be measured; the second shrinks
    // the label to the result plus 1. A text measured at 320 gets a width of 321.
    label.setSize({kWidestText, 0});
    label.setSize({label.getTextSize().width + 1, 0});
}

Vec2 placeOf(TextPos position) {
    switch (position) {
        case TextPos::kCentre: return windowSize().centre();
        case TextPos::kLowerThird: return windowSize().at(0.5f, 1.f / 3);
    }
    // Reached only with a value outside the enum.
    return {0, 0};
}

ActionPtr fadeThen(Timing timing, std::function<void()> done) {
    return act::sequence({act::delay(timing.wait), act::fadeOut(timing.fade), act::call(std::move(done))});
}

}  // namespace

bool TextFloatLabelLayer::isShow() const {
    return getParent() != nullptr;
}

bool TextFloatLabelLayer::canShow() const {
    // Without a running scene there is nothing to attach to, so the toast is dropped then as well.
    return !isShow() && runningScene();
}

void TextFloatLabelLayer::present(Widget* content) {
    // A toast that went down with its scene has left its content behind.
    removeAllChildren();
    addChild(content);
    setGlobalZ(home_z::kToastGlobal);
    runningScene()->addChild(this, home_z::kToast);
}

Widget* TextFloatLabelLayer::presentLayout(const std::string& file) {
    if (!canShow()) return nullptr;
    // The reference keeps the content alive until present() has made it a child; after that the
    // layer holds it, and the plain pointer returned is good until hide(). If loading fails, the
    // layer is not attached, so the next toast can still show.
    const RefPtr<Widget> content = Layout::load(file);
    if (content) present(content);
    return content;
}

void TextFloatLabelLayer::dismissBy(TextShowType type, Widget* content) {
    const auto done = [this] { hide(); };
    // The content fades, not the layer: the content is new for each toast, so the reused layer has
    // no opacity to restore.
    if (type == TextShowType::kFade) content->run(fadeThen(kTextTiming, done));
    if (type == TextShowType::kUntilTouched) {
        content->setOnTap([done](Widget* touched) { touched->run(fadeThen(kTouchedTiming, done)); });
    }
}

void TextFloatLabelLayer::show(const std::string& text, TextPos position, TextShowType type, int fontSize) {
    if (!canShow()) return;
    const RefPtr<Text> label = Text::create(text, {.size = static_cast<float>(fontSize)});
    label->setName("toastLab");
    // The height of one line has to be taken before wrap(), which may add lines that have no
    // newline in the text. A label 96 high with one newline gives 96 / 2 = 48.
    const float lineHeight = label->getContentSize().height / (1 + std::count(text.begin(), text.end(), '\n'));
    wrap(*label);

    const RefPtr<Image> bubble = Image::create("UI_itemShow_goldBg.png");
    bubble->setSkin({PictureFit::kSlice, {kBubbleBorder, kBubbleBorder, kBubbleBorder, kBubbleBorder}});
    // The bubble is one line higher than the label: a label of 301 by 48 gets a bubble of 401 by
    // 96.
    bubble->setSize({label->getContentSize().width + kBubblePadding, label->getContentSize().height + lineHeight});
    bubble->setPosition(placeOf(position));
    bubble->add(label)->setPosition(bubble->getContentSize().centre());
    present(bubble);
    dismissBy(type, bubble);
}

void TextFloatLabelLayer::showFrame(const std::string& text, TextShowType type, TextAlign alignment, int fontSize) {
    Widget* content = presentLayout("TextLayer.json");
    if (!content) return;
    Text* label = content->find<Text>("m_tipLab");
    label->setAlign(alignment);
    label->setFontSize(static_cast<float>(fontSize));
    label->setText(text);
    wrap(*label);
    const Size size = label->getContentSize();
    // The frames have to follow the wrapped label, so they are sized last. A label of 200 by 40
    // gives 260 by 110, 235 by 90 and 220 by 70.
    for (const Frame& frame : kFrames) {
        content->find(frame.name)->setSize({size.width + frame.padding.width, size.height + frame.padding.height});
    }
    dismissBy(type, content);
}

void TextFloatLabelLayer::showItem(int assetType, int amount) {
    Widget* content = presentLayout("ItemShow3Layer.json");
    if (!content) return;
    // An asset without an icon is logged and leaves the layout's own picture; the amount is still
    // shown.
    if (const std::string icon = assetIcon(assetType); !icon.empty()) {
        content->find<Image>("m_rewardImg")->setPicture(icon);
    } else {
        log("[ERROR] (TextFloatLabelLayer.cpp) {itemId error}");
    }
    content->find<TextWidget>("m_numLabA")->setNumber(amount);
    // Only this part fades, but hideGuide() then removes the whole content.
    content->find("labBgImg")->run(fadeThen(kItemTiming, [this] { hideGuide(); }));
}

void TextFloatLabelLayer::showCoin() {
    if (Widget* content = presentLayout("X_guideRLayer.json")) {
        content->run(fadeThen(kCoinTiming, [this] { hideGuide(); }));
    }
}

void TextFloatLabelLayer::hide() {
    removeAllChildren();
    removeFromParent();
}

void TextFloatLabelLayer::hideGuide() {
    hide();
}
