#pragma once

#include "engine/ui/ListView.h"

namespace engine {

/// A horizontal list whose items are pages, each centred in the width of the view. It always comes to rest on one.
class PageView : public ListView {
public:
    PageView() { setDirection(ScrollDirection::kHorizontal); }

    /// 0 when there are no pages.
    int getPageIndex() const;
    /// The index changes, and the handler runs, at once; the pages follow. An index without a page does nothing.
    void scrollToPage(int index);
    /// Shows the page without scrolling and without telling the handler.
    void setPageIndex(int index);
    void setOnPageTurned(std::function<void()> handler) { m_onPageTurned = std::move(handler); }
    void removeAllItems() override;

protected:
    RefPtr<Widget> copyKind() const override;
    float lengthOf(const Widget&) const override { return getContentSize().width; }
    void onDragEnded(float speed) override;

private:
    float offsetOf(int index) const { return static_cast<float>(index) * (getContentSize().width + getGap()); }

    int m_index = 0;
    std::function<void()> m_onPageTurned;
};

}  // namespace engine
