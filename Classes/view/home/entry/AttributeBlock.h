#pragma once

#include <functional>
#include <string>

#include "engine/core/Property.h"
#include "engine/ui/Widgets.h"

class AckInfo;

/// Drives the layout style "attributeBlock": the three attributes with their levels, and the chosen one's description,
/// price and upgrade button. The server does the upgrading. Add it to the screen that owns the layout.
class AttributeBlock : public engine::Node {
public:
    static constexpr const char* kHp = "HP";

    static engine::RefPtr<AttributeBlock> create(engine::Widget* layout) {
        return engine::make<AttributeBlock>(layout);
    }
    explicit AttributeBlock(engine::Widget* layout);

    /// Shows all three levels and chooses that attribute.
    void initState(const std::string& name);
    /// "HP", "attack" or "score"; any other name keeps the choice.
    void chooseAttributeImg(const std::string& name);
    /// An upgrade on the device. It ends at the price, which only the server can take.
    void attributeUp();

    // For the tutorial.
    PROPERTY(std::function<void()>, OnHpTapped);
    PROPERTY(std::function<void()>, OnUpgraded);

private:
    struct Attribute;
    static const Attribute kAttributes[];

    void touchEventAttributeImg(const Attribute& attribute);
    void refreshLevel(const Attribute& attribute);
    void refreshCurAttributeInfo();
    void refreshPrice();
    void requestUpgrade();
    void onAttributeUpAck(const AckInfo& ack);

    engine::Widget* m_layout;
    const Attribute* m_chosen = nullptr;
};
