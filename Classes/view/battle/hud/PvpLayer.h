#pragma once

#include "engine/scene/Layer.h"

/// The race's own layer of the battle scene. It shows where the rival climbs, reports the player's progress to the
/// referee once a second, and ends a race that the referee has not ended in time.
class PvpLayer : public engine::Layer {
public:
    static engine::RefPtr<PvpLayer> create() { return engine::make<PvpLayer>(); }

    // The battle scene calls these in every frame. They count frames, so the frame's time is not used.
    void test(float) {}
    void updatePvpPos(float);
    void sendBattleData(float);

private:
    void onEnter() override;
    void onExit() override { stopListeningToAll(); }
    void build();
    engine::Node* addSign(const char* name, engine::Vec2 position, engine::Vec2 arrowPosition, float arrowAngle);
    void arm();
    void countSecond();

    engine::Node* m_marker = nullptr;
    engine::Node* m_above = nullptr;
    engine::Node* m_below = nullptr;
    // The rival's height: as last reported, as shown, and the change in each frame that leads from one to the other.
    float m_lastTarget = 0;
    float m_shownHeight = 0;
    float m_step = 0;
    int m_frames = 0;
    int m_seconds = 0;
    bool m_armed = false;
};
