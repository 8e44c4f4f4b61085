#pragma once

#include "view/home/results/StageResultLayer.h"

/// The screen after a lost stage: back to the map, or the same stage again. It tells the server nothing.
class LevelFail2Layer : public StageResultLayer {
public:
    static engine::RefPtr<LevelFail2Layer> create() { return engine::make<LevelFail2Layer>(); }
    bool init() { return loadUI(); }

private:
    bool loadUI();
    void loadSpine() override;
    void showFailureHint();
    void goOn();
    void playAgain();
};
