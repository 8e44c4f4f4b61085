#pragma once

#include "view/home/common/ScreenLayer.h"

/// A one-page form of the buddy screens that no menu leads to. It lists blank cards, of which one can be marked.
class CardEquipLayer : public ScreenLayer {
public:
    bool init() { return loadUI(); }

protected:
    void onEnter() override;

private:
    bool loadUI();
    void variateInit() { m_chosenCard = nullptr; }
    void refreshCardList();
    void touchEventCardImg(engine::Widget* card);

    engine::Widget* m_chosenCard = nullptr;
};
