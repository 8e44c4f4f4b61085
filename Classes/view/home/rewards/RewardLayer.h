#pragma once

#include <vector>

#include "view/home/common/ScreenLayer.h"

struct ActiveListItem;

/// The five chests of a day.
enum class RewardBtn { kChest1 = 0, kChest2, kChest3, kChest4, kChest5 };

/// The screen of the day's activities. Each one done earns points, and every 20 points open one of five chests. A
/// row's button leads to the screen where its activity is done. The server keeps the progress and the claims, and is
/// asked at every opening.
class RewardLayer : public ScreenLayer {
public:
    static engine::RefPtr<RewardLayer> create() { return engine::make<RewardLayer>(); }
    bool init();

    void chooseChestBtn(RewardBtn chest);
    /// Chests are numbered from 1; any other number is ignored.
    void chooseChestBtnById(int number);

protected:
    void onEnter() override;

private:
    static constexpr int kNoChest = 0;

    void initLayer();
    void initData();
    void initState();
    static void sortingActiveList();

    void refreshLayer();
    void refreshChestList();
    void refreshRewardBtn();
    void refreshActiveList();
    void fillRow(engine::Widget* row, const ActiveListItem& activity);
    static void setChestBtnState(engine::Button* button, bool chosen);

    void claim();
    void showRewardGetItem(int number);
    void touchEventCorrelationLayerBtn(int screenNumber);

    /// Whether each chest that the server has named is still closed.
    std::vector<bool> m_unclaimed;
    int m_points = 0;
    int m_chosenChest = kNoChest;
};
