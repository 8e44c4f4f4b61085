#pragma once

#include <string>

#include "view/home/common/ScreenLayer.h"

class AttributeBlock;

/// The attribute upgrades as a dialog of their own. Closing it tells the main menu to show the new levels.
class ItemUpLayer : public ScreenLayer {
public:
    /// `attribute` is the one chosen at first: "HP", "attack" or "score".
    static engine::RefPtr<ItemUpLayer> create(const std::string& attribute) {
        return engine::make<ItemUpLayer>(attribute);
    }
    bool init(const std::string& attribute);

protected:
    void onEnter() override;

private:
    std::string m_firstChoice;
    AttributeBlock* m_attributes = nullptr;
};
