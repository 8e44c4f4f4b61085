/*
 * Keeps rows in a line inside a scroll view, from the top or from the left, and sizes the scrolled
 * area to fit them. m_rows holds their order while the content widget has them as children.
 * Changes end in layOutItems, which brings the two into line and places the rows again.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

namespace engine {

void ListView::insertItem(Widget* row, int index) {
    if (!row || indexOf(row) >= 0) return;
    // The index is clamped, so -1 puts the row first and one past the end puts it last.
    m_rows.emplace(m_rows.begin() + std::clamp(index, 0, countItems()), row);
    // The list places its rows, whatever their layout said.
    row->setPin({0, 0});
    row->setStretch({0, 0});
    getContent()->addChild(row);
    layOutItems();
}

Widget* ListView::addCloneOf(const Widget* rowTemplate) {
    const RefPtr<Widget> row = rowTemplate->clone();
    row->setVisible(true);
    addItem(row);
    return row;
}

void ListView::removeItem(Widget* row) {
    if (indexOf(row) < 0) return;
    // Detaching is enough here, because layOutItems drops rows whose parent is no longer the
    // content.
    row->removeFromParent();
    layOutItems();
}

void ListView::removeAllItems() {
    getContent()->removeAllChildren();
    layOutItems();
    jumpToStart();
}

Widget* ListView::getItem(int index) const {
    return index >= 0 && index < countItems() ? m_rows[index].get() : nullptr;
}

int ListView::indexOf(const Widget* row) const {
    const auto found = std::find(m_rows.begin(), m_rows.end(), row);
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

void ListView::setGap(float gap) {
    m_gap = gap;
    layOutItems();
}

float ListView::lengthOf(const Widget& row) const {
    const Rect box = row.getBoundingBox();
    return isHorizontal() ? box.width : box.height;
}

void ListView::layOutItems() {
    std::erase_if(m_rows, [this](const RefPtr<Widget>& row) { return row->getParent() != getContent(); });
    // Starting at minus one gap cancels the gap after the last row: three rows of 10 with a gap of
    // 2 give 34.
    float total = m_rows.empty() ? 0 : -m_gap;
    for (const RefPtr<Widget>& row : m_rows) total += lengthOf(*row) + m_gap;
    setInnerSize(isHorizontal() ? Size{total, 0} : Size{0, total});

    const Size area = getItemArea();
    float along = 0;
    for (const RefPtr<Widget>& row : m_rows) {
        const float length = lengthOf(*row);
        const float middle = along + length / 2;
        // Heights count upwards, so the first row gets the largest: in an area 34 high, those
        // three rows have their centres at 29, 17 and 5.
        const Vec2 centre = isHorizontal() ? Vec2(middle, area.height / 2) : Vec2(area.width / 2, area.height - middle);
        // Shifts the row by the distance between the two centres, so it does not matter where in
        // its box its position lies.
        row->setPosition(row->getPosition() + centre - row->getBoundingBox().centre());
        along += length + m_gap;
    }
}

void ListView::onContentSizeChanged() {
    ScrollView::onContentSizeChanged();
    layOutItems();
}

void ListView::copyListTo(ListView& copy) const {
    copyScrollingTo(copy);
    copy.m_gap = m_gap;
}

RefPtr<Widget> ListView::copyKind() const {
    const RefPtr<ListView> copy = make<ListView>();
    copyListTo(*copy);
    return copy;
}

}  // namespace engine
