#pragma once

#include "view/home/common/ScreenLayer.h"

/// The home of the buddies: the three that are equipped, one of each colour, and the ways to the owned list, the colour
/// pickers, fusion and summoning.
class BuddyLayer : public ScreenLayer {
public:
    static engine::RefPtr<BuddyLayer> create() { return engine::make<BuddyLayer>(); }
    bool init() { return loadUI(); }

    void refreshEquipBuddy();
    /// Shows the sign of every colour that has a new buddy. Only opening that colour's picker hides it again.
    void refreshNewBuddySign();
    void setGuide();

protected:
    void onEnter() override;

private:
    bool loadUI();
    void openSummon();
    void openPicker(int color);
    void leave();
};
