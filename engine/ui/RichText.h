#pragma once

#include <string>
#include <vector>

#include "engine/render/Text.h"
#include "engine/ui/Widget.h"

namespace engine {

/// One run of text or, when it has a node, that node.
struct RichElement {
    int tag = Node::kNoTag;
    Color color = kWhite;
    std::string text{};
    std::string font{};  ///< every name is drawn in the one typeface
    float fontSize = 0;
    RefPtr<Node> node{};
};

/// Runs of text and nodes that flow from the top-left corner, each centred in the height of its line. With a size of
/// its own it wraps between words, or inside a word that is too long; without one it is one line that fits its content.
class RichText : public Widget {
public:
    void pushBackElement(RichElement element);
    void removeElement(int tag);
    const std::vector<RichElement>& getElements() const { return m_elements; }

    void setSize(Size size) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    /// What is never split: a word with the space after it, or a node.
    struct Piece {
        TextBlock text{};
        Color color{};
        Node* node = nullptr;
        Rect area{};
        bool endsWord = true;  // false when the next piece is to stay on its line, like a comma in another colour
    };

    void cutIntoPieces(const RichElement& run);
    float widthOfWordAt(size_t first) const;
    void layOut();
    float placeLine(size_t first, size_t end, float top);

    std::vector<RichElement> m_elements;
    std::vector<Piece> m_pieces;
    float m_wrapWidth = 0;
};

}  // namespace engine
