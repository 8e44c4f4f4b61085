#pragma once

#include "view/home/common/ScreenLayer.h"

/// The stage map: thirty stage buttons on a scrolling climb, each locked, open or cleared with its stars. A stage opens
/// its pre-battle panel. A locked gate stage opens a dialog that unlocks it once the player has enough stars.
class LevelModeLayer : public ScreenLayer {
public:
    /// Tags of a dialog's buttons.
    enum ButtonTag { kCancelTag = 0, kUnlockTag = 1, kStartTag = 2 };

    static engine::RefPtr<LevelModeLayer> create() { return createEnterPal(kNoStage); }
    /// A map that presses that stage's button as soon as it is shown, if there is such a stage.
    static engine::RefPtr<LevelModeLayer> createEnterPal(int stageNumber) {
        return engine::make<LevelModeLayer>(stageNumber);
    }
    bool init(int stageOnEntry);

    void touchStageBtn(int stageNumber);
    /// Shows the unlock dialog of a gate; does nothing for another stage.
    void stageOpen(int stageNumber);
    void stageEnter(int stageNumber);

    /// For a dialog that starts the selected stage without the pre-battle panel. The game has none.
    void onTouchEventStageEnter(engine::Widget* button);
    void setBattleData();

protected:
    void onEnter() override;
    void onExit() override;

private:
    static constexpr int kNoStage = 0;

    engine::Button* stageButton(int stageNumber) const;
    void refreshStageState();
    void refreshStageButton(int stageNumber);
    void refreshStageStarNum();
    void goBack();

    void onTouchEventStageOpen(engine::Widget* button);
    void requestUnlock(int stageNumber);
    void closeDialog();
    void startSelectedStage();

    void setGuide();
    void lockScrolling();
    void passGuideStep(int stageNumber);

    engine::ScrollView* m_stageView = nullptr;
    engine::WeakPtr<engine::Node> m_dialog;
    int m_selectedStage = kNoStage;
    int m_stageOnEntry = kNoStage;
};
