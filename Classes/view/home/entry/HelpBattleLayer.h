#pragma once

#include "model/ListItems.h"
#include "view/home/common/ScreenLayer.h"

class AckInfo;

/// The way into the endless climb: the friends whose buddy can join the run, of whom the player picks one or none
/// before going on to the chapters. It only checks the price; the server takes it when the run starts.
class HelpBattleLayer : public ScreenLayer {
public:
    static engine::RefPtr<HelpBattleLayer> create() { return engine::make<HelpBattleLayer>(); }
    bool init();

protected:
    void onEnter() override;

private:
    void onFriendHelpAck(const AckInfo& ack);
    /// Adds the rows that are not shown yet.
    void refreshFriendHelpList();
    void addRow(const engine::RefPtr<FriendHelpItem>& helper);
    void loadSpine();
    void onTouchEventListLvp(engine::ScrollEvent event);
    void onTouchEventHelpBtn(engine::Widget* frame, const engine::RefPtr<FriendHelpItem>& helper);
    void openChapters();

    engine::ListView* m_list = nullptr;
    engine::Widget* m_rowTemplate = nullptr;
    engine::Widget* m_chosenFrame = nullptr;
    engine::RefPtr<FriendHelpItem> m_chosen;
};
