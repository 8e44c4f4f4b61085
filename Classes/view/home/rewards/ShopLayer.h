#pragma once

#include "view/home/common/BuyPal.h"
#include "view/home/common/ScreenLayer.h"

// STANDIN
class ShopLayer : public ScreenLayer {
public:
    static engine::RefPtr<ShopLayer> create(BuyPal) { return engine::make<ShopLayer>(); }
    void showBuyPal(BuyPal) {}
};
