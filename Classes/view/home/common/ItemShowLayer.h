#pragma once

#include "view/home/common/RewardPopup.h"

/// Presents one reward: an item, a currency or a buddy.
class ItemShowLayer : public RewardPopup {
public:
    static engine::RefPtr<ItemShowLayer> create(int type, int count) {
        return engine::make<ItemShowLayer>(type, count);
    }
    bool init(int type, int count);

private:
    void initLayer() override;

    int m_type = 0;
    int m_count = 0;
};
