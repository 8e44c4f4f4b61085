#pragma once

#include "view/home/common/ScreenLayer.h"
#include "view/home/entry/FriendHelp.h"

/// The chapter screen of the endless climb: four chapters along a path, open as far as the player has climbed, and the
/// item shelf. A chapter opens the pre-battle panel, which is given the helping friend.
class BuyItemLayerC : public ScreenLayer {
public:
    static engine::RefPtr<BuyItemLayerC> create(const FriendHelp& help = {}) {
        return engine::make<BuyItemLayerC>(help);
    }
    bool init(const FriendHelp& help);

    void startGame(int chapter);
    /// The hand-over for a climb from score 0, without the values of the friend's card. Runs get theirs from the
    /// pre-battle panel instead.
    void setBattleData();

protected:
    void onEnter() override;

private:
    void refershGameBtn();
    void openChapter(int chapter);
    void touchChapter(int chapter);

    FriendHelp m_help;
};
