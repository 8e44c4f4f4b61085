#pragma once

#include "view/home/common/ScreenLayer.h"

/// A pop-up that explains one prize of the lottery table: its icon, name and description.
class ItemDescriptionLayer : public ScreenLayer {
public:
    /// The prize that stands for the rank score.
    static constexpr int kRankScoreEntry = 10;

    /// Puts the pop-up on the running scene, where it stays until its close button is pressed.
    static void show(int entry, float iconScale = 1);
    bool init(int entry, float iconScale);
};
