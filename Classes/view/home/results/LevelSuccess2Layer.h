#pragma once

#include "view/home/results/StageResultLayer.h"

class CountUp;

/// The screen after a won stage. It reports the run as it enters and counts the results up. The stars are recorded
/// when the server confirms them, and a stage's first three stars then open the reward panel.
class LevelSuccess2Layer : public StageResultLayer {
public:
    static engine::RefPtr<LevelSuccess2Layer> create() { return engine::make<LevelSuccess2Layer>(); }
    bool init() { return loadUI(); }

private:
    bool loadUI();
    void gameResult() override;
    void showRecorded(bool firstPerfect);
    void refreshInfo() override;
    void loadSpine() override;
    void showStars(int stars);

    void perfectRewardPal();
    void onTouchEventPerfectRewardPal(engine::Node* panel);
    /// Moves the tutorial from a stage's stars to the continue button.
    void guideToContinue();

    void goOn();
    void playNextStage();

    CountUp* m_countUp = nullptr;
};
