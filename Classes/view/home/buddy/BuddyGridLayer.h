#pragma once

#include <limits>
#include <vector>

#include "model/ListItems.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/common/ScreenLayer.h"

/// Base of the screens that show buddies on pages of three cards by two, with arrows and a page number. Neighbours of
/// the same id and level share a card, which shows their count. Pages are built one ahead of the page that is shown, so
/// a large collection opens at once. A screen says how the buddies are ordered and fills each card.
class BuddyGridLayer : public ScreenLayer {
public:
    using Buddies = MyUIHelper::Buddies;

    /// Two different buddies of one id and level.
    static bool isTwin(const BuddyListItem& a, const BuddyListItem& b);

protected:
    static constexpr size_t kNeverStack = std::numeric_limits<size_t>::max();

    /// The first `unstacked` buddies of the sorted list always get a card of their own.
    explicit BuddyGridLayer(size_t unstacked) : m_unstacked(unstacked) {}

    /// Loads the layout and wires its page view and arrows.
    bool loadGrid(const std::string& layoutFile);
    /// Replaces the pages by those of this list, and shows the first.
    void showBuddies(Buddies buddies);
    /// The list after sorting.
    const Buddies& getBuddies() const { return m_buddies; }

    /// May also take buddies out.
    virtual void sortBuddyList(Buddies&) const {}
    /// The card stands for the first of `copies`.
    virtual void fillCard(engine::Widget* card, const Buddies& copies) = 0;
    /// Both are 0 when there is no card.
    virtual void showPageNumber(int page, int pageCount);

    /// A sale button comes with a panel of its own, which is shown or hidden in its place.
    void showParentOf(std::string_view button, bool shown) const;
    /// Does nothing when no buddy has that mark.
    static void moveToFront(Buddies& buddies, int mark);
    static void paintNameBackground(engine::Widget* card, int color);
    /// The frame and the tick of a chosen card.
    static void markChosen(engine::Widget* cardImage, bool chosen);

private:
    void stackBuddies();
    int getPageCount() const;
    void refreshBuddyList();
    void addCard(engine::Widget* page, int place, const Buddies& copies);
    void preloadBuddyList();
    void refreshPageInfo();
    void initState();
    void onTouchEventBuddyPvp();
    void turnPage(int step);

    const size_t m_unstacked;
    Buddies m_buddies;
    /// One entry for each card, built or not.
    std::vector<Buddies> m_stacks;
    engine::PageView* m_pages = nullptr;
    engine::Widget* m_pageTemplate = nullptr;
    engine::Widget* m_cardTemplate = nullptr;
};
