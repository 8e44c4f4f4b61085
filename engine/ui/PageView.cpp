#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A drag turns the page when it, with this many seconds of its speed added, passes this share of the width.
constexpr float kThrowSeconds = 0.15f;
constexpr float kTurnShare = 0.25f;

}  // namespace

int PageView::getPageIndex() const {
    return std::max(0, std::min(m_index, countItems() - 1));
}

void PageView::scrollToPage(int index) {
    if (!getItem(index)) return;
    m_index = index;
    glideTo(offsetOf(index));
    if (const auto handler = m_onPageTurned) handler();
}

void PageView::setPageIndex(int index) {
    m_index = index;
    jumpTo(offsetOf(index));
}

void PageView::removeAllItems() {
    ListView::removeAllItems();
    m_index = 0;
}

void PageView::onDragEnded(float speed) {
    const int index = getPageIndex();
    const float travel = getOffset() - offsetOf(index) + speed * kThrowSeconds;
    const int next = index + (travel > 0 ? 1 : -1);
    if (std::abs(travel) > getContentSize().width * kTurnShare && getItem(next)) return scrollToPage(next);
    glideTo(offsetOf(index));
}

RefPtr<Widget> PageView::copyKind() const {
    const RefPtr<PageView> copy = make<PageView>();
    copyListTo(*copy);
    copy->m_onPageTurned = m_onPageTurned;
    return copy;
}

}  // namespace engine
