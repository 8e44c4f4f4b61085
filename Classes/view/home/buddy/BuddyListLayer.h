#pragma once

#include "view/home/buddy/BuddyGridLayer.h"

/// Every buddy that the player owns, the equipped ones first. The sale button's first press starts the sale mode, in
/// which taps select cards; its second press sells them.
class BuddyListLayer : public BuddyGridLayer {
public:
    static engine::RefPtr<BuddyListLayer> create() { return engine::make<BuddyListLayer>(); }
    BuddyListLayer();
    bool init() { return loadUI(); }

protected:
    void onEnter() override;
    void sortBuddyList(Buddies& buddies) const override;
    void fillCard(engine::Widget* card, const Buddies& copies) override;

private:
    struct Card {
        engine::Image* image;
        engine::RefPtr<BuddyListItem> buddy;
    };

    bool loadUI();
    void initData();
    void refreshNumTips();
    void refreshSellTips();
    void showSellPal();
    void hideSellPal();
    void setSaleMode(bool on);
    void applySaleMode(const Card& card) const;
    void selectBuddy(engine::Image* image, bool on);
    void onTouchEventSellImg(const Card& card);
    void sellSelection();
    void onSellCardAck();

    std::vector<Card> m_cards;
    /// In the order of selecting.
    Buddies m_selection;
    bool m_saleMode = false;
};
