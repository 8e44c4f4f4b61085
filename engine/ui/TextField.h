#pragma once

#include "engine/ui/Skin.h"
#include "engine/ui/Text.h"

namespace engine {

/// One line of typed UTF-8 text. A tap gives it the text focus, Enter ends the input and Tab moves on to the next
/// field. A text that is too long for the field is drawn smaller.
class TextField : public TextWidget {
public:
    struct Look {
        Picture picture;
        Skin skin;
        TextStyle style;
        /// Shown while the field is empty.
        std::string hint;
        Color hintColor;
        /// Every character is shown as a dot.
        bool masked = false;
    };

    TextField();

    void setLook(Look look);
    /// In characters; typing stops there.
    PROPERTY(int, MaxLength, 64);
    /// The text as it is drawn: dots when masked.
    std::string getShownText() const;
    void setOnEnter(std::function<void()> handler) { m_onEnter = std::move(handler); }

    bool isEditing() const;
    void beginEditing();
    void endEditing();

    void onText(std::string_view typed) override;
    void onEditKey(EditKey key) override;

protected:
    RefPtr<Widget> copyKind() const override;
    void onTapped() override { beginEditing(); }
    void onTextChanged() override;
    void onContentSizeChanged() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void focusNextField();

    Look m_look;
    TextBlock m_block;
    std::function<void()> m_onEnter;
};

}  // namespace engine
