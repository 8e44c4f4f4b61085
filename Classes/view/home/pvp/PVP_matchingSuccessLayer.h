#pragma once

#include "view/home/common/ScreenLayer.h"

/// Shows the two racers and a loading bar from the moment an opponent is known until the battle scene takes over.
class PVP_matchingSuccessLayer : public ScreenLayer {
public:
    static engine::RefPtr<PVP_matchingSuccessLayer> create() { return engine::make<PVP_matchingSuccessLayer>(); }
    bool init();

private:
    void onEnter() override;
    void onExit() override { stopListeningToAll(); }
    void initWidget();
    void startBar();
    void advanceBar(float dt);
    void fillBar();

    float m_elapsed = 0;
};
