#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/ui/Text.h"
#include "view/home/common/NodeSingleton.h"

enum class TextPos { kCentre = 0, kLowerThird = 1 };
enum class TextShowType { kFade = 0, kUntilTouched = 1 };

/// The toast: one short message at a time on top of the running scene. While one is shown, a new one is dropped.
class TextFloatLabelLayer : public engine::Layer, public NodeSingleton<TextFloatLabelLayer> {
public:
    static constexpr int kDefaultFontSize = 40;

    bool isShow() const;
    /// A text on a bubble.
    void show(const std::string& text, TextPos position = TextPos::kCentre, TextShowType type = TextShowType::kFade,
              int fontSize = kDefaultFontSize);
    /// A longer text in a framed panel.
    void showFrame(const std::string& text, TextShowType type, engine::TextAlign alignment, int fontSize);
    /// The icon of an asset and its amount.
    void showItem(int assetType, int amount);
    void showCoin();
    void hide();
    void hideGuide();

private:
    bool canShow() const;
    void present(engine::Widget* content);
    void dismissBy(TextShowType type, engine::Widget* content);
    /// Null when the toast is dropped.
    engine::Widget* presentLayout(const std::string& file);
};
