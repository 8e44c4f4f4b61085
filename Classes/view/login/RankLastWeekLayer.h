#pragma once

#include "view/home/common/ScreenLayer.h"

/// Last week's ranking among the player's friends, shown on the way from the title screen to the home scene.
class RankLastWeekLayer : public ScreenLayer {
public:
    static engine::RefPtr<RankLastWeekLayer> create() { return engine::make<RankLastWeekLayer>(); }
    bool init() { return loadUI(); }

    void refreshRankList();

protected:
    void onEnter() override { refreshRankList(); }

private:
    bool loadUI();
};
