#pragma once

#include "model/ListItems.h"
#include "view/home/common/MyMaskLayer.h"
#include "view/home/common/ScreenLayer.h"

namespace engine {
class SkeletonNode;
}

enum class LotteryPal { kGold = 0, kDiamond = 1 };
enum class ExtractType { kOne = 0, kFive = 1 };

/// The lucky draw: a page paid in coins and one paid in diamonds, each with twelve prizes and a free single draw a day.
/// The server picks and credits the prizes; the screen then puts on a show, which a tap cuts short, and pops them up.
class LotteryLayer : public ScreenLayer {
public:
    static engine::RefPtr<LotteryLayer> create() { return engine::make<LotteryLayer>(); }
    bool init();

    void chooseLotteryPal(LotteryPal page);
    /// Does nothing from the reply to a draw until its show is over.
    void extract(ExtractType type);
    /// Opens the description of an entry of the lottery table.
    static void checkLotteryItem(int entry);

protected:
    void onEnter() override;

private:
    enum class Phase { kIdle, kOpeningBox, kShowing };

    bool loadUI();
    void initState();
    void initData();
    void initWidget();
    void loadSpine();
    void refreshFreeLabel();

    void onDrawn();
    void startShow();
    void extractShow();
    void showPicture(int itemId);
    void finishShow();
    void leave();

    LotteryPal m_page = LotteryPal::kGold;
    Phase m_phase = Phase::kIdle;
    /// What the show under way is about. It is a copy, since a late reply refills the player's list.
    ItemList<LotteryListItem> m_rewards;
    bool m_newBuddy = false;
    engine::SkeletonNode* m_box = nullptr;
    engine::SkeletonNode* m_light = nullptr;
    engine::WeakPtr<MyMaskLayer> m_mask;
};
