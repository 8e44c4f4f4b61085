#pragma once

#include "view/home/common/ScreenLayer.h"

/// Offers to send a friend request to the player whom the server recommended after an endless climb.
class RecommendFriendLayer : public ScreenLayer {
public:
    static engine::RefPtr<RecommendFriendLayer> create() { return engine::make<RecommendFriendLayer>(); }
    bool init() { return loadUI(); }

protected:
    void onEnter() override;

private:
    bool loadUI();
    void initData();
    void initLayer();
    void refreshInfo();
    void apply();

    std::string m_userName;
    std::string m_nickname;
    int m_weekScore = 0;
};
