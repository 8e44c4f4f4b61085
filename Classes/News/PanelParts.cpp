#include "News/PanelParts.h"

using namespace engine;

namespace panel {
namespace {

constexpr int kWindowTag = 7;
constexpr int kCharacterTag = 2;
constexpr int kTextAreaTag = 1;
constexpr int kHintTag = 2;
constexpr int kTouchAreaTag = 6;

template <typename T = Node>
T* childOf(const Node* parent, int tag) {
    return parent ? dynamic_cast<T*>(parent->getChildByTag(tag)) : nullptr;
}

}  // namespace

Image* window(const Node* root) {
    return childOf<Image>(root, kWindowTag);
}

Image* character(const Node* root) {
    return childOf<Image>(childOf(root, kWindowTag), kCharacterTag);
}

Text* textArea(const Node* root) {
    return childOf<Text>(childOf(root, kWindowTag), kTextAreaTag);
}

Node* hint(const Node* root) {
    return childOf(textArea(root), kHintTag);
}

Widget* touchArea(const Node* root) {
    return childOf<Widget>(root, kTouchAreaTag);
}

}  // namespace panel
