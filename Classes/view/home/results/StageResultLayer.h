#pragma once

#include "view/home/common/ScreenLayer.h"

/// What the screens after a won and a lost stage share: the stage, the order in which they fill themselves on entry,
/// and the ways on to the stage map.
class StageResultLayer : public ScreenLayer {
protected:
    void onEnter() override;

    /// Settles the run and shows its figures. A lost stage has neither.
    virtual void gameResult() {}
    virtual void refreshInfo() {}
    virtual void loadSpine() = 0;

    /// These two close the screen.
    void leaveForMap();
    void leaveForStage(int stageNumber);

    int m_stage = 0;

private:
    void initData();
    void initLayer();
    void refreshWidget();
};
