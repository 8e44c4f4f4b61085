/*
 * Fills a scroll list with clones of one card and keeps at most one of them marked. onEnter
 * forgets the former choice, then builds the cards; a tap moves the mark.
 */
#include "view/home/buddy/CardEquipLayer.h"

using namespace engine;

namespace {

constexpr int kCardCount = 25;
constexpr int kColumns = 3;
// Must fit kCardCount: 25 cards at three to a row fill eight rows and one place of a ninth.
constexpr int kRows = 9;
constexpr float kRowGap = 10;
/// The gaps between the rows and a margin below them.
constexpr float kExtraHeight = 89;

}  // namespace

bool CardEquipLayer::loadUI() {
    if (!loadLayout("CardEquipLayer.json")) return false;
    closeOnTap("m_backButtonBtn", TapSound::kNone);
    find("m_cardChooseListSvp")->setAnchor({0, 1});
    return true;
}

void CardEquipLayer::onEnter() {
    variateInit();
    refreshCardList();
}

void CardEquipLayer::refreshCardList() {
    Widget* cardTemplate = find("m_cardHeadImg");
    cardTemplate->setVisible(false);
    auto* list = find<ScrollView>("m_cardChooseListSvp");
    const float cardHeight = cardTemplate->getContentSize().height;
    // Nine rows have eight gaps of 10, so 80 of the extra 89 go to gaps and 9 remain below.
    const Size inner{list->getContentSize().width, kRows * cardHeight + kExtraHeight};
    list->setInnerSize(inner);

    for (int i = 0; i < kCardCount; ++i) {
        const int column = i % kColumns;
        const int row = i / kColumns;
        const RefPtr<Widget> card = cardTemplate->clone();
        // The three columns are centred at a quarter, half and three quarters of the width.
        card->setPosition(inner.width * (column + 1) / (kColumns + 1),
                          inner.height - row * (cardHeight + kRowGap) - cardHeight / 2);
        card->setVisible(true);
        card->setOnTap([this](Widget* tapped) { touchEventCardImg(tapped); });
        list->addItem(card);
    }
}

void CardEquipLayer::touchEventCardImg(Widget* card) {
    // Unmarking comes first, so a second tap on the same card leaves it marked.
    if (m_chosenCard) m_chosenCard->find("nowChooseCardLab")->setVisible(false);
    m_chosenCard = card;
    card->find("nowChooseCardLab")->setVisible(true);
}
