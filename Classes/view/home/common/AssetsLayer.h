#pragma once

#include "view/home/common/BuyPal.h"
#include "view/home/common/NodeSingleton.h"
#include "view/home/common/ScreenLayer.h"

class AckInfo;
class ShopLayer;
namespace engine {
class SkeletonNode;
}

/// The bar at the top of the home screens: coins, diamonds, and power with the time to its next point. Its buttons
/// open the shop. The home scene attaches it on entry and destroys it on exit.
class AssetsLayer : public ScreenLayer, public NodeSingleton<AssetsLayer> {
public:
    bool init();
    void loadScene(engine::Node* scene);
    void show(bool shown);

    void refreshAssets();
    void refreshHeart();
    void refreshDiamond();
    void refreshGold();

    /// Opens the shop on the tab, or switches the shop that the bar has open.
    void openShopLayer(BuyPal tab);

    /// Starts the once-a-second countdown unless power is full. The home scene's entry and the run-end reply call it.
    void openSchedule();
    void updatePower(float dt);
    void spineSchedule(float dt);

protected:
    void onEnter() override;

private:
    static constexpr int kResyncBudget = 5;

    void wireShopButtons();
    void grantPowerPoint();
    void resyncRecoverTime();
    void onPowerRecoverTimeAck(const AckInfo& ack);

    engine::WeakPtr<ShopLayer> m_shop;
    engine::SkeletonNode* m_goldGlint = nullptr;
    engine::SkeletonNode* m_diamondGlint = nullptr;
    int m_glintTicks = -3;
    engine::Vec2 m_countingPowerPosition{};
    /// How many more times the countdown may ask for the recover time without a good reply.
    int m_resyncBudget = kResyncBudget;
};
