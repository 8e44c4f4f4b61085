#pragma once

#include "view/home/common/BuyPal.h"
#include "view/home/common/ScreenLayer.h"

namespace engine {
class SkeletonNode;
}

/// The shop, which the currency bar opens: five offers each of coins and of power, paid in diamonds, and the way to
/// the lottery. The diamond tab sells nothing. The server knows the prices and refuses what the player cannot afford.
class ShopLayer : public ScreenLayer {
public:
    static engine::RefPtr<ShopLayer> create(BuyPal tab) { return engine::make<ShopLayer>(tab); }
    bool init(BuyPal tab);

    void showBuyPal(BuyPal tab);
    /// Marks the lottery button while a free draw is open.
    void refreshLotteryMark();

    /// Offers are numbered from 1; any other number has the amount 0.
    void buyCoin(int offer);
    void buyPower(int offer);
    static int getGoldNum(int offer);
    static int getPowerNum(int offer);

protected:
    void onEnter() override;

private:
    struct Goods;

    bool loadUI();
    void initEnterPal();
    void buy(const Goods& goods, int offer);
    void openLottery();
    void leave();

    BuyPal m_firstTab = BuyPal::kGold;
    engine::SkeletonNode* m_lotteryMark = nullptr;
};
