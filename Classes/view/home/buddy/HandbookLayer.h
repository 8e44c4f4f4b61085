#pragma once

#include "view/home/buddy/BuddyGridLayer.h"

/// The collection book: every buddy there is, at the highest level that the player owns, or locked.
class HandbookLayer : public BuddyGridLayer {
public:
    static engine::RefPtr<HandbookLayer> create() { return engine::make<HandbookLayer>(); }
    HandbookLayer() : BuddyGridLayer(kNeverStack) {}
    bool init() { return loadUI(); }

protected:
    void onEnter() override;
    void fillCard(engine::Widget* card, const Buddies& copies) override;
    void showPageNumber(int page, int pageCount) override;

private:
    bool loadUI();
};
