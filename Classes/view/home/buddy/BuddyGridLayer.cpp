/*
 * Turns a sorted list of buddies into pages of cards. showBuddies lets the subclass sort the list,
 * groups it into stacks, drops the old pages and builds up to two new ones. After that, a page
 * turn refreshes the arrows and the number, and builds one more page when the last built one comes
 * into view. loadGrid has to run first, because it finds the page view and the two templates that
 * are cloned.
 */
#include "view/home/buddy/BuddyGridLayer.h"

#include <algorithm>
#include <map>

#include "model/GameEnums.h"
#include "view/home/common/WidgetHelpers.h"

using namespace engine;

namespace {

constexpr int kColumns = 3;
constexpr int kRows = 2;
constexpr int kCardsPerPage = kColumns * kRows;

const std::map<int, const char*> kNameBackgrounds{
    {buddy::kRed, "Buddy_red_title_bg.png"},
    {buddy::kYellow, "Buddy_yellow_title_bg.png"},
    {buddy::kBlue, "Buddy_blue_title_bg.png"},
};

}  // namespace

bool BuddyGridLayer::loadGrid(const std::string& layoutFile) {
    if (!loadLayout(layoutFile)) return false;
    m_pages = find<PageView>("m_buddyListPvp");
    m_pageTemplate = find("m_buddyListPal");
    m_cardTemplate = find("m_buddyPal");
    m_pages->setOnPageTurned([this] { onTouchEventBuddyPvp(); });
    find("m_arrowLeftBtn")->setOnTap([this] { turnPage(-1); });
    find("m_arrowRightBtn")->setOnTap([this] { turnPage(1); });
    return true;
}

void BuddyGridLayer::showBuddies(Buddies buddies) {
    m_buddies = std::move(buddies);
    sortBuddyList(m_buddies);
    stackBuddies();
    m_pages->removeAllItems();
    MyPageView::setPageIndex(m_pages, 0);
    // The page index is already back at 0, so this builds page 0 and preloadBuddyList, which
    // compares the index with the pages built, adds page 1.
    refreshBuddyList();
    preloadBuddyList();
    initState();
}

// Compares each buddy only with the one before it, so copies share a card only if sorting has left
// them side by side. With m_unstacked at 4, indexes 0 to 3 each start a card, while index 4 may
// join the card of index 3.
void BuddyGridLayer::stackBuddies() {
    m_stacks.clear();
    for (size_t i = 0; i < m_buddies.size(); ++i) {
        const RefPtr<BuddyListItem>& buddy = m_buddies[i];
        const bool stacks = i > 0 && i >= m_unstacked && isTwin(*buddy, *m_buddies[i - 1]);
        if (!stacks) m_stacks.emplace_back();
        m_stacks.back().push_back(buddy);
    }
}

int BuddyGridLayer::getPageCount() const {
    // Rounds up: 7 stacks give (7 + 5) / 6 = 2 pages, and no stacks give 0.
    return (static_cast<int>(m_stacks.size()) + kCardsPerPage - 1) / kCardsPerPage;
}

/// Builds the next page, if there is one.
void BuddyGridLayer::refreshBuddyList() {
    if (m_pages->countItems() >= getPageCount()) return;
    // With one page built and 8 stacks, first is 6 and end is 8, so the new page gets two cards,
    // at places 0 and 1.
    const int first = m_pages->countItems() * kCardsPerPage;
    const int end = std::min(first + kCardsPerPage, static_cast<int>(m_stacks.size()));
    Widget* page = m_pages->addCloneOf(m_pageTemplate);
    for (int index = first; index < end; ++index) addCard(page, index - first, m_stacks[index]);
}

void BuddyGridLayer::addCard(Widget* page, int place, const Buddies& copies) {
    Widget* card = page->add(m_cardTemplate->clone());
    const Size cell = card->getContentSize();
    const int row = place / kColumns;
    // Rows count from the top but y grows upwards: place 0 lands one cell height up, place 4 at
    // column 1 and height 0.
    card->setPosition(cell.width * (place % kColumns), cell.height * (kRows - 1 - row));
    card->setVisible(true);
    if (copies.size() > 1) {
        card->find("buddyNumImg")->setVisible(true);
        card->find<TextWidget>("buddyNumLabA")->setNumber(std::ssize(copies));
    }
    fillCard(card, copies);
}

void BuddyGridLayer::preloadBuddyList() {
    if (m_pages->getPageIndex() + 1 == m_pages->countItems()) refreshBuddyList();
}

void BuddyGridLayer::initState() {
    setShown("emptyHint", m_stacks.empty());
    refreshPageInfo();
}

void BuddyGridLayer::onTouchEventBuddyPvp() {
    refreshPageInfo();
    preloadBuddyList();
}

void BuddyGridLayer::refreshPageInfo() {
    const int index = m_pages->getPageIndex();
    setShown("m_arrowLeftBtn", index > 0);
    // Without buddies the page count is 0, so both arrows are hidden.
    setShown("m_arrowRightBtn", index < getPageCount() - 1);
    showPageNumber(std::min(index + 1, getPageCount()), getPageCount());
}

void BuddyGridLayer::showPageNumber(int page, int pageCount) {
    // No buddies still make one empty page.
    setNumber("m_ownPageNumLab", std::max(page, 1));
    setNumber("m_limitPageNumLab", std::max(pageCount, 1));
}

void BuddyGridLayer::turnPage(int step) {
    // The step is not clamped; refreshPageInfo keeps it in range by hiding the arrow that would
    // lead past either end.
    m_pages->scrollToPage(m_pages->getPageIndex() + step);
}

bool BuddyGridLayer::isTwin(const BuddyListItem& a, const BuddyListItem& b) {
    // The marks must differ, so that a buddy is not found to be its own twin when a whole list is
    // searched.
    return a.buddyid == b.buddyid && a.level == b.level && a.mark != b.mark;
}

void BuddyGridLayer::showParentOf(std::string_view button, bool shown) const {
    if (Node* panel = find(button)->getParent()) panel->setVisible(shown);
}

void BuddyGridLayer::moveToFront(Buddies& buddies, int mark) {
    const auto found = std::ranges::find_if(buddies, [mark](const auto& buddy) { return buddy->mark == mark; });
    // Only the found buddy moves, the rest keep their order: a, b, c with c found becomes c, a, b.
    if (found != buddies.end()) std::rotate(buddies.begin(), found, found + 1);
}

void BuddyGridLayer::paintNameBackground(Widget* card, int color) {
    const auto picture = kNameBackgrounds.find(color);
    if (picture != kNameBackgrounds.end()) card->find<Image>("buddyNameBgImg")->setPicture(picture->second);
}

void BuddyGridLayer::markChosen(Widget* cardImage, bool chosen) {
    cardImage->find("buddySelectFrameImg")->setVisible(chosen);
    cardImage->find("buddySelectTipImg")->setVisible(chosen);
}
