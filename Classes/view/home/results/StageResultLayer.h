#pragma once

#include "view/home/common/ScreenLayer.h"

/// What the screens after a won and a lost stage share: the stage, and the ways on to the stage map.
class StageResultLayer : public ScreenLayer {
protected:
    /// Reads the stage from the battle controller.
    void initData();
    void refreshWidget();
    /// These two close the screen.
    void leaveForMap();
    void leaveForStage(int stageNumber);

    int m_stage = 0;
};
