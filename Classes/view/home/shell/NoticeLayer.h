#pragma once

#include "view/home/common/ScreenLayer.h"

struct NoticeListItem;

/// The notice board. The first of the player's notices is its headline; each further one is a title row that a tap
/// folds and unfolds.
class NoticeLayer : public ScreenLayer {
public:
    static engine::RefPtr<NoticeLayer> create() { return engine::make<NoticeLayer>(); }
    bool init();

    void refreshNoticeList();

protected:
    void onEnter() override { refreshNoticeList(); }

private:
    void addBanner();
    void showContent(engine::Widget* titleRow, const NoticeListItem& notice);
    void hideContent(engine::Widget* titleRow);
    void onTouchEventTitleImg(engine::Widget* titleRow, NoticeListItem& notice);

    engine::ListView* m_list = nullptr;
    const engine::Widget* m_titleTemplate = nullptr;
    const engine::Widget* m_bodyTemplate = nullptr;
};
