/*
 * Flows coloured runs of text and nodes into lines. Each change to the elements or the width
 * rebuilds all pieces: runs are cut at word ends, pieces are set side by side until a word no
 * longer fits, and each finished line is hung below the last. Heights run downwards from 0 until
 * the total is known, then everything is lifted by the content height.
 */
#include "engine/ui/RichText.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/render/Font.h"

namespace engine {

void RichText::pushBackElement(RichElement element) {
    if (element.node) {
        element.node->setColor(element.color);
        element.node->setOpacity(element.color.a);
        addChild(element.node, 0, element.tag);
    }
    m_elements.push_back(std::move(element));
    layOut();
}

void RichText::removeElement(int tag) {
    // Only the first element with the tag goes. Its node leaves the children before the erase,
    // which ends the element that holds it.
    const auto element = std::ranges::find(m_elements, tag, &RichElement::tag);
    if (element == m_elements.end()) return;
    removeChild(element->node);
    m_elements.erase(element);
    layOut();
}

void RichText::setSize(Size size) {
    Widget::setSize(size);
    m_wrapWidth = size.width;
    layOut();
}

void RichText::cutIntoPieces(const RichElement& run) {
    const std::string_view text = run.text;
    size_t start = 0;
    float width = 0;
    const auto cutAt = [&](size_t end, bool endsWord) {
        // An empty stretch makes no piece, as when a run ends in a space or its first character is
        // already too wide.
        if (end == start) return;
        Piece& piece = m_pieces.emplace_back(Piece{.color = run.color, .endsWord = endsWord});
        piece.text.layOut(text.substr(start, end - start), run.fontSize);
        piece.area = Rect::of(piece.text.size());
        start = end;
        width = 0;
    };
    for (size_t offset = 0; offset < text.size();) {
        const size_t before = offset;
        const char32_t character = utf8::next(text, offset);
        const float advance = Font::advance(character) * run.fontSize;
        // Splits a word that is wider than the line. At a width of 100 and characters of 30, the
        // fourth would reach 120, so the piece closes after three.
        if (m_wrapWidth > 0 && width + advance > m_wrapWidth) cutAt(before, true);
        width += advance;
        if (character == ' ' || character >= utf8::kFirstIdeograph) cutAt(offset, true);
    }
    // The rest of a run stays open, so the next run's first piece counts as part of the same word.
    cutAt(text.size(), false);
}

float RichText::widthOfWordAt(size_t first) const {
    float width = m_pieces[first].area.width;
    for (size_t i = first + 1; i < m_pieces.size() && !m_pieces[i - 1].endsWord && !m_pieces[i].node; ++i) {
        width += m_pieces[i].area.width;
    }
    return width;
}

void RichText::layOut() {
    m_pieces.clear();
    for (const RichElement& element : m_elements) {
        if (element.node) {
            m_pieces.push_back({.node = element.node, .area = element.node->getBoundingBox()});
        } else {
            cutIntoPieces(element);
        }
    }

    Vec2 pen{0, 0};
    size_t lineStart = 0;
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        if (m_wrapWidth > 0 && i > lineStart && pen.x + widthOfWordAt(i) > m_wrapWidth) {
            pen = {0, placeLine(lineStart, i, pen.y)};
            lineStart = i;
        }
        m_pieces[i].area.x = pen.x;
        pen.x += m_pieces[i].area.width;
    }
    // The pen starts at 0 and moves down, so the last lower edge, negated, is the total height.
    adoptSize({pen.x, -placeLine(lineStart, m_pieces.size(), pen.y)});

    for (Piece& piece : m_pieces) {
        piece.area.y += getContentSize().height;
        if (!piece.node) continue;
        // Moves the node by the gap between its box and its place, which holds for any anchor.
        piece.node->setPosition(piece.node->getPosition() + piece.area.origin() -
                                piece.node->getBoundingBox().origin());
    }
}

/// Hangs the pieces from `top` and gives the line's lower edge.
float RichText::placeLine(size_t first, size_t end, float top) {
    float height = 0;
    for (size_t i = first; i < end; ++i) height = std::max(height, m_pieces[i].area.height);
    for (size_t i = first; i < end; ++i) m_pieces[i].area.y = top - (height + m_pieces[i].area.height) / 2;
    return top - height;
}

void RichText::draw(Renderer& renderer, const DrawState& state) {
    for (const Piece& piece : m_pieces) {
        if (!piece.node) piece.text.draw(renderer, piece.area, {.color = piece.color}, state);
    }
}

}  // namespace engine
