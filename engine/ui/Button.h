#pragma once

#include "engine/ui/Image.h"

namespace engine {

/// An image that is touchable from the start and shows that it is pressed. Its caption and icon are ordinary
/// children. The look is separate from touchability: a button that looks disabled may still take touches.
class Button : public Image {
public:
    enum class Look { kNormal, kPressed, kDisabled };

    static RefPtr<Button> create(std::string_view normal, std::string_view pressed = {},
                                 std::string_view disabled = {});
    Button();

    /// Without a pressed or a disabled picture the normal one is shown darker.
    void setPressedPicture(std::string_view file) { m_pressedPicture = Skin::load(file); }
    void setDisabledPicture(std::string_view file) { m_disabledPicture = Skin::load(file); }
    void setLook(Look look);

    /// The scale of the picture, and how far the children move down, while the button looks pressed.
    PROPERTY(float, PressedScale, 1);
    PROPERTY(float, Sink);

protected:
    RefPtr<Widget> copyKind() const override;
    void onHeldChanged() override { sinkChildren(); }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Look shownLook() const { return m_look == Look::kNormal && isHeld() ? Look::kPressed : m_look; }
    void sinkChildren();

    Picture m_pressedPicture;
    Picture m_disabledPicture;
    Look m_look = Look::kNormal;
    float m_sunk = 0;
};

}  // namespace engine
