/*
 * Keeps one line of text under edit and draws it with its skin, hint and blinking caret. The
 * director holds the text focus, and a field is being edited exactly while that focus points to
 * it, so there is no flag here to keep in step. Typing and edit keys replace the whole text, and
 * onTextChanged refits the block that draw uses; a new look or size refits it too.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr float kPadding = 20;
constexpr float kCaretWidth = 3;
constexpr int kBlinkSteps = 30;
constexpr std::string_view kDot = "\u2022";

bool isControl(char byte) {
    // Where char is signed, the bytes of a multi-byte character are negative; without the cast
    // they would count as control bytes and be erased.
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f';
}

// Parents come before their children, which sets the Tab order. A hidden node takes its whole
// subtree out.
void collectFields(Node& node, std::vector<TextField*>& fields) {
    if (!node.isVisible()) return;
    if (auto* field = dynamic_cast<TextField*>(&node); field && field->isTouchable()) fields.push_back(field);
    for (const RefPtr<Node>& child : node.getChildren()) collectFields(*child, fields);
}

}  // namespace

TextField::TextField() {
    setTouchable(true);
}

void TextField::setLook(Look look) {
    m_look = std::move(look);
    // The caret is placed by the text's width from the left edge, so no other alignment would suit
    // it.
    m_look.style.align = TextAlign::kLeft;
    onTextChanged();
}

std::string TextField::getShownText() const {
    if (!m_look.masked) return getText();
    std::string dots;
    for (size_t left = utf8::countCharacters(getText()); left > 0; --left) dots += kDot;
    return dots;
}

bool TextField::isEditing() const {
    return director().getTextFocus() == this;
}

void TextField::beginEditing() {
    director().setTextFocus(this);
}

void TextField::endEditing() {
    if (isEditing()) director().setTextFocus(nullptr);
}

void TextField::onText(std::string_view typed) {
    std::string accepted(typed);
    std::erase_if(accepted, isControl);
    // With a limit of 64 and 62 characters present, a paste of five adds two. A text already past
    // the limit adds nothing.
    const int room = m_MaxLength - static_cast<int>(utf8::countCharacters(getText()));
    if (room > 0) setText(getText() + std::string(utf8::prefix(accepted, room)));
}

void TextField::onEditKey(EditKey key) {
    switch (key) {
        case EditKey::kBackspace:
            // An empty text is left alone, since count - 1 would wrap round.
            if (const size_t count = utf8::countCharacters(getText())) {
                setText(std::string(utf8::prefix(getText(), count - 1)));
            }
            break;
        case EditKey::kEnter:
            // The focus goes first, so that the handler can give it to another field.
            endEditing();
            if (const auto handler = m_onEnter) handler();
            break;
        case EditKey::kTab: focusNextField(); break;
    }
}

void TextField::focusNextField() {
    Node* root = this;
    while (dynamic_cast<Widget*>(root->getParent())) root = root->getParent();
    std::vector<TextField*> fields;
    collectFields(*root, fields);
    // A field that is hidden or not touchable is not in the list; own then equals the size and the
    // focus stays. Otherwise the last of three, index 2, goes on to index 0.
    const size_t own = std::find(fields.begin(), fields.end(), this) - fields.begin();
    if (own < fields.size()) fields[(own + 1) % fields.size()]->beginEditing();
}

void TextField::onTextChanged() {
    const float width = std::max(getContentSize().width - 2 * kPadding, 1.f);
    m_block.fit(getText().empty() ? m_look.hint : getShownText(), m_look.style.size, {width, 0});
}

void TextField::onContentSizeChanged() {
    Widget::onContentSizeChanged();
    onTextChanged();
}

RefPtr<Widget> TextField::copyKind() const {
    const RefPtr<TextField> copy = make<TextField>();
    copy->m_MaxLength = m_MaxLength;
    copy->m_onEnter = m_onEnter;
    copy->setLook(m_look);
    copy->setText(getText());
    return copy;
}

void TextField::draw(Renderer& renderer, const DrawState& state) {
    const Size size = getContentSize();
    const Size text = m_block.size();
    const bool empty = getText().empty();
    m_look.skin.draw(renderer, m_look.picture, Rect::of(size), state);

    TextStyle style = m_look.style;
    if (empty) style.color = m_look.hintColor;
    m_block.draw(renderer, {kPadding, (size.height - text.height) / 2, text.width, text.height}, style, state);

    if (isEditing() && director().getStepCount() / kBlinkSteps % 2 == 0) {
        // Beside a hint the caret stands at 17, left of the padding; after a text 100 wide it
        // stands at 123.
        const float x = kPadding + (empty ? -kCaretWidth : text.width + kCaretWidth);
        renderer.fill(Rect::around({x, size.height / 2}, {kCaretWidth, style.size}), state.tinted(m_look.style.color));
    }
}

}  // namespace engine
