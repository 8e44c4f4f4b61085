#pragma once

#include "view/home/common/NodeSingleton.h"
#include "view/home/common/ScreenLayer.h"

/// The large card of one buddy. There is one for the home scene, hidden between uses. After a summon it has an equip
/// button, and from the collection book a row of stars that previews the skill at each level.
class BigBuddyLayer : public ScreenLayer, public NodeSingleton<BigBuddyLayer> {
public:
    bool init();

    void showBigBuddy(int id, int level, bool withEquipButton);
    /// Tap handlers for a card's picture, whose tag is id x 10 + level.
    void touchEventBuddyImg(engine::Widget* picture);
    void touchEventBuddyImgForHandbook(engine::Widget* picture);

private:
    bool loadUI();
    void addEquipButton();
    /// Level 0 is a buddy that the player does not own. An id below 1 shows what the card showed last.
    void show(int id, int level);
    void fill(int id, int level);
    void hide();
    void setStarImg(int unlocked);
    void SelectStarImg(int star);
    void GuideEvent();
    void equip();

    int m_buddyId = 0;
    engine::Widget* m_selectedStar = nullptr;
    engine::Button* m_equipButton = nullptr;
    engine::WeakPtr<engine::Node> m_picker;
};
