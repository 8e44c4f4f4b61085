#pragma once

#include "engine/ui/Image.h"

namespace engine {

/// A horizontal track (its picture) with a fill and a knob that follow the finger.
class Slider : public Image {
public:
    Slider();

    void setFillPicture(std::string_view file) { m_fill = Skin::load(file); }
    void setKnobPicture(std::string_view file) { m_knob = Skin::load(file); }
    float getPercent() const { return m_percent; }
    /// Kept within 0 to 100. The handler hears only of changes that the finger makes.
    void setPercent(float percent);
    void setOnChange(std::function<void(float percent)> handler) { m_onChange = std::move(handler); }
    /// Scales the drawn track horizontally about its centre.
    PROPERTY(float, TrackScale, 1);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

protected:
    RefPtr<Widget> copyKind() const override;
    bool keepsDrags() const override { return true; }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Rect track() const;
    void follow(const Touch& touch);

    Picture m_fill;
    Picture m_knob;
    float m_percent = 0;
    std::function<void(float)> m_onChange;
};

}  // namespace engine
