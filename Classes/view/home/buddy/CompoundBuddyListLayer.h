#pragma once

#include "view/home/buddy/BuddyGridLayer.h"

/// Which of the fusion screen's inputs a pick is for.
enum class ListType { kLeft = 0, kRight = 1 };

/// The fusion screen's picker: the buddies that are not equipped. A pick also finds a twin for the other input, and is
/// announced with buddy_event::kPairChosen. It is created hidden, and hides rather than closes.
class CompoundBuddyListLayer : public BuddyGridLayer {
public:
    static engine::RefPtr<CompoundBuddyListLayer> create() { return engine::make<CompoundBuddyListLayer>(); }
    CompoundBuddyListLayer();
    bool init();

    /// Forgets the pair and shows the player's buddies as they are now.
    void refreshMyBuddyList();

    PROPERTY(ListType, BuddyListType, ListType::kLeft);
    PROPERTY(engine::RefPtr<BuddyListItem>, LeftBuddyItem);
    PROPERTY(engine::RefPtr<BuddyListItem>, RightBuddyItem);
    /// The card that was tapped for that input; null for the input that the twin fills.
    PROPERTY(engine::RefPtr<engine::Widget>, LeftBuddyImg);
    PROPERTY(engine::RefPtr<engine::Widget>, RightBuddyImg);

protected:
    void onEnter() override { refreshMyBuddyList(); }
    void sortBuddyList(Buddies& buddies) const override;
    void fillCard(engine::Widget* card, const Buddies& copies) override;

private:
    bool loadUI();
    void refreshNumTips();
    void touchEventBuddyImg(engine::Widget* image, const engine::RefPtr<BuddyListItem>& buddy);
    engine::RefPtr<BuddyListItem> findPartner(const BuddyListItem& buddy) const;
    void clearPair();
};
