#pragma once

#include <array>

#include "view/home/common/ScreenLayer.h"
#include "view/home/social/PagedList.h"

/// The two mailboxes, from friends and from the game, with buttons that claim one gift or all of a box. It shows what
/// the player model holds, and fetches none itself.
class MailLayer : public ScreenLayer {
public:
    enum class MailType { kFriend = 0, kSystem = 1 };

    static engine::RefPtr<MailLayer> create() { return engine::make<MailLayer>(); }
    bool init() { return loadUI(); }

    /// Shows that box from its start, as the player model holds it now.
    void refreshMailList(MailType type);
    /// The tab's badge and, for the box in view, the button that claims everything.
    void refreshMailCount(MailType type);
    void delMail(MailType type, const MailListItem& mail);
    static void showMailGetItem(const MailListItem& mail);

protected:
    void onEnter() override;

private:
    using List = PagedList<MailListItem>;

    bool loadUI();
    void initState();
    void addPreloadTips();
    List& listOf(MailType type) { return m_lists[static_cast<size_t>(type)]; }
    void showTab(MailType shown);
    void fillRow(MailType type, engine::Widget* row, const List::Entry& mail);

    /// Claims one mail.
    void touchEventItemBtn(MailType type, const List::Entry& mail);
    void claimAll();

    PreloadTips m_spinner;
    std::array<List, 2> m_lists;
};
