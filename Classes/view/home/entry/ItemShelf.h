#pragma once

#include "engine/ui/Widgets.h"

class AckInfo;
namespace engine {
class SkeletonNode;
}

/// Drives the layout style "itemShelf": the six items of the endless climb, what the player holds of them, and their
/// purchase. It fetches the counts when it enters the scene. Add it to the screen that owns the layout.
class ItemShelf : public engine::Node {
public:
    static engine::RefPtr<ItemShelf> create(engine::Widget* layout) { return engine::make<ItemShelf>(layout); }
    explicit ItemShelf(engine::Widget* layout);

    /// Asks first when the purchase would replace the random item that the player holds.
    void buyItem(int itemId);

protected:
    void onEnter() override;

private:
    static void addItem(int itemId);

    void loadSpine();
    void onTouchEventItemLvp(engine::ScrollEvent event);
    void onMyItemsAck(const AckInfo& ack);
    void requestRandomItem();
    void onBuyRandomItemAck(const AckInfo& ack);
    /// Also counts the item when the shelf has gone by then.
    static void onBuyItemAck(const AckInfo& ack, int itemId, const std::function<void()>& show);
    void showPurchase();
    void showRandomItemSpine();
    void refreshItemInfo();

    engine::Widget* m_layout;
    engine::SkeletonNode* m_randomItemEffect = nullptr;
};
