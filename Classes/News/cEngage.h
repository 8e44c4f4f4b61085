#pragma once

#include <string>

#include "engine/scene/RenderTexture.h"
#include "engine/ui/Image.h"

/// A veil that darkens the screen but for a hole in the shape of a picture, whose bottom-left corner is the veil's
/// "point". It takes every touch, and reports those on the hole. An unseen copy of the picture, the hand, follows the
/// hole and carries decorations. Until create() has built the veil, the other operations fail and change nothing.
class cEngage : public engine::Widget {
public:
    cEngage();

    /// Builds the veil, or builds it again; the hand, its decorations and the scale stay.
    bool create(engine::Size size, engine::Vec2 point, const std::string& picture, TapHandler callback);
    /// Makes the dark sheet with its hole; create() is what puts it on the screen.
    engine::RenderTexture* getBlend(engine::Size size, engine::Vec2 point, const std::string& picture,
                                    const TapHandler& callback);
    bool setHighlightRect(engine::Vec2 point, const std::string& picture, const TapHandler& callback);
    /// Gives the hole another shape.
    bool setBlendImage(const std::string& picture);

    bool setPoint(engine::Vec2 point);
    engine::Vec2 getPoint() const { return m_mask->getPosition(); }
    bool setScaling(float x, float y);
    engine::Vec2 getScaling() const { return {m_mask->getScaleX(), m_mask->getScaleY()}; }
    bool setCallback(TapHandler callback);
    /// A hidden veil also takes no touches.
    void SetVisible(bool visible);
    engine::Sprite* getHand() const { return m_sheet ? m_hand.get() : nullptr; }

private:
    /// A touch beside the hole is taken and ignored.
    void iTouch() {}
    std::array<engine::Node*, 3> holeNodes() const { return {m_mask, m_frame, m_hand}; }
    void redraw();

    engine::Vec2 m_point{0, 0};
    engine::Size m_size;
    TapHandler m_callback;
    engine::RefPtr<engine::RenderTexture> m_sheet;
    engine::RefPtr<engine::Sprite> m_mask = engine::make<engine::Sprite>();  // only ever stamped on the sheet
    engine::RefPtr<engine::Image> m_frame = engine::make<engine::Image>();   // takes the presses on the hole
    engine::RefPtr<engine::Sprite> m_hand = engine::make<engine::Sprite>();
};
