#pragma once

#include "engine/scene/DigitLabel.h"
#include "engine/scene/Sprite.h"

/// The plate at the top of the HUD: a stage's goal with its running count, or the seconds left of a PvP match. It
/// reads the count from the battle controller in every frame.
class GoalPanel : public engine::Sprite {
public:
    /// A stage that "LEVEL_INFO.json" lacks, or whose goal is of no known type, gives an empty plate.
    static engine::RefPtr<GoalPanel> createForStage(int stage);
    static engine::RefPtr<GoalPanel> createMatchTimer();
    GoalPanel();

    /// Ticks the goal off.
    void showReached();

private:
    struct Look;
    static const Look* lookOf(int goalType);

    void build(const Look& look, int amount);

    engine::DigitLabel* m_counter = nullptr;
    engine::Node* m_checkMark = nullptr;
};
