#pragma once

#include "view/home/common/ScreenLayer.h"

/// A plain result panel for a stage, filled from BattleData, with stars for the time played. Nothing opens it at
/// present: stages end on LevelSuccess2Layer or LevelFail2Layer.
class LevelGameOver : public ScreenLayer {
public:
    static engine::RefPtr<LevelGameOver> create() { return engine::make<LevelGameOver>(); }
    bool init();

    void refreshUI();
    void shareToIntenet() {}

protected:
    void onEnter() override;

private:
    void addBackdrop();
    void touchEventGiftBtn() { setShown("m_rewardPal", false); }
};
