/*
 * Declares a reward pop-up that is created from a whole list and keeps that list for filling its
 * slots.
 */
#pragma once

#include <vector>

#include "view/home/common/RewardPopup.h"

struct LotteryListItem;

/// Presents up to five rewards at once.
class ItemShow2Layer : public RewardPopup {
public:
    using Rewards = std::vector<engine::RefPtr<LotteryListItem>>;

    static engine::RefPtr<ItemShow2Layer> create(const Rewards& rewards) {
        return engine::make<ItemShow2Layer>(rewards);
    }
    bool init(const Rewards& rewards);

private:
    void initLayer() override;
    static void loadItemImg(engine::Image* image, const LotteryListItem& reward);

    // Holds its own references, so the rewards stay alive when the caller drops its list.
    Rewards m_rewards;
};
