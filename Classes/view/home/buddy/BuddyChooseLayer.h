#pragma once

#include "view/home/buddy/BuddyGridLayer.h"

/// Picks the buddy of one colour's slot. The choice is the player's at once; the server is only told of it.
class BuddyChooseLayer : public BuddyGridLayer {
public:
    static engine::RefPtr<BuddyChooseLayer> create(const Buddies& list, int color) {
        return engine::make<BuddyChooseLayer>(list, color);
    }
    BuddyChooseLayer();
    bool init(const Buddies& list, int color);

protected:
    void onEnter() override;
    void sortBuddyList(Buddies& buddies) const override;
    void fillCard(engine::Widget* card, const Buddies& copies) override;

private:
    bool loadUI();
    void offerSelectButton(engine::Widget* button, int mark);
    void onTouchEventSelectBtn(int mark);

    Buddies m_candidates;
    int m_color = 0;
    int m_equippedMark = 0;
    bool m_offeredAny = false;
};
