/*
 * Shows friend and system mail in two tabs and claims what the mail carries, one at a time or a
 * whole tab at once. One table describes both mailboxes, and the methods take a MailType and look
 * up the widgets, the request type and the player model's list from it. A claim goes to the server
 * first. After a success the model and the currency bar are updated even if the screen has closed,
 * and the rows, the badge and the message follow only while it is open.
 */
#include "view/home/social/MailLayer.h"

#include "model/Player.h"
#include "network/Network.h"
#include "view/home/common/AssetIcon.h"
#include "view/home/common/AssetsLayer.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/common/TextFloatLabelLayer.h"
#include "view/home/common/WidgetHelpers.h"

using namespace engine;
using MailType = MailLayer::MailType;

namespace {

struct Mailbox {
    MailType type;
    int wireType;
    const char* tab;
    const char* list;
    const char* countLabel;
    const char* emptyNote;
};

// boxOf uses the MailType value as the index, so the rows must stay in the order of that enum.
constexpr Mailbox kMailboxes[] = {
    {MailType::kFriend, Network::kFriendMail, "m_friendMailBtn", "m_friendMailListLvp", "m_friendMailNumLab",
     "noFriendMailPal"},
    {MailType::kSystem, Network::kSystemMail, "m_systemMailBtn", "m_systemMailListLvp", "m_systemMailNumLab",
     "noSystemMailPal"},
};

constexpr Size kGiftIconSize{45, 45};

const Mailbox& boxOf(MailType type) {
    return kMailboxes[static_cast<size_t>(type)];
}

// Returns the model's list by reference, so an erase through it changes the player's mail itself.
ItemList<MailListItem>& mailOf(MailType type) {
    Player& player = *Player::getInstance();
    return type == MailType::kFriend ? player.getFriendMailList() : player.getSystemMailList();
}

/// What the badge counts: all mail from friends, and the system mail that carries something.
std::ptrdiff_t countWaiting(MailType type) {
    return std::ranges::count_if(mailOf(type),
                                 [type](const auto& mail) { return type == MailType::kFriend || mail->itemType != 0; });
}

void showGift(Widget* button, const MailListItem& mail) {
    Image* icon = button->find<Image>("goldImg");
    icon->setSize(kGiftIconSize);
    icon->setPicture(MyUIHelper::getImagePathById(mail.itemType));
    // A buddy counts as one whatever itemNum says; other items show their itemNum.
    button->find<TextWidget>("goldNumLab")->setNumber(buddy::isId(mail.itemType) ? 1 : mail.itemNum);
    button->setVisible(true);
}

/// The currency bar outlasts the screen, so it is refreshed after a late reply too.
void refreshCurrencyBar() {
    if (AssetsLayer::isInstance()) AssetsLayer::getInstance()->refreshAssets();
}

}  // namespace

bool MailLayer::loadUI() {
    if (!loadLayout("MailLayer.json")) return false;
    const Widget* rowTemplate = find("m_mailListFrameImg");
    for (const Mailbox& box : kMailboxes) {
        const auto fill = [this, type = box.type](Widget* row, const List::Entry& mail, int) {
            fillRow(type, row, mail);
        };
        listOf(box.type).attach(
            {find<ListView>(box.list), rowTemplate, &mailOf(box.type), &m_spinner, find(box.emptyNote), fill});
        onTap(box.tab, TapSound::kPage, [this, type = box.type] { showTab(type); });
    }
    onTap("m_getBtn", [this] { claimAll(); });
    closeOnTap("m_backButtonBtn");
    MyUIHelper::loadBuddyBgParticle(find("m_mailListBgImg"));
    return true;
}

void MailLayer::onEnter() {
    initState();
    addPreloadTips();
}

void MailLayer::initState() {
    showTab(MailType::kFriend);
    for (const Mailbox& box : kMailboxes) refreshMailList(box.type);
}

void MailLayer::addPreloadTips() {
    m_spinner.addTo(find("m_mailFrameBgImg"));
}

void MailLayer::showTab(MailType shown) {
    for (const Mailbox& box : kMailboxes) {
        // Visibility is set before the count is refreshed, because refreshMailCount touches the
        // claim button only for the visible list.
        listOf(box.type).setVisible(box.type == shown);
        MyButton::setSelected(find<Button>(box.tab), box.type == shown);
    }
    refreshMailCount(shown);
}

void MailLayer::refreshMailList(MailType type) {
    listOf(type).rebuild();
    refreshMailCount(type);
}

void MailLayer::refreshMailCount(MailType type) {
    const auto count = countWaiting(type);
    setBadgeCount(boxOf(type).countLabel, count);
    // Both tabs share this button, so a refresh of the hidden list must not change it. With three
    // system mails of which one carries an item, the badge gets 1 and the button is enabled while
    // that tab is shown.
    if (listOf(type).isVisible()) MyButton::setOnPressEnable(find<Button>("m_getBtn"), count > 0);
}

void MailLayer::fillRow(MailType type, Widget* row, const List::Entry& mail) {
    row->find<TextWidget>("mailListDetailLab")->setText(mail->content);
    row->find<TextWidget>("mailListTimeLab")->setText(MyUIHelper::timeConvert(mail->removeTime));
    // Without a sender's name the label keeps the text it has in the row template.
    if (!mail->friendName.empty()) row->find<TextWidget>("mailListNameLab")->setText(mail->friendName);
    // Mail that carries nothing ends here, with no gift shown and no tap wired.
    if (mail->itemType < 1) return;

    Widget* button = row->find("mailListItem2Btn");
    showGift(button, *mail);
    onTap(button, TapSound::kClose, [this, type, mail] { touchEventItemBtn(type, mail); });
}

void MailLayer::delMail(MailType type, const MailListItem& mail) {
    // Compares addresses, not contents, so mail with the same text is not mistaken for this one;
    // the caller must pass the very object the list holds.
    listOf(type).removeRow([&mail](const MailListItem& item) { return &item == &mail; });
}

void MailLayer::showMailGetItem(const MailListItem& mail) {
    if (hasAssetIcon(mail.itemType)) TextFloatLabelLayer::getInstance()->showItem(mail.itemType, mail.itemNum);
}

void MailLayer::touchEventItemBtn(MailType type, const List::Entry& mail) {
    const auto show = whileOpen([this, type, mail] {
        if (type == MailType::kSystem) showMailGetItem(*mail);
        delMail(type, *mail);
        refreshMailCount(type);
        MyUIHelper::TextTipsByStringInfo("mailGet_success");
    });
    // The reply holds its own reference to the mail, so the entry is still valid for show after it
    // has been erased from the model. The erase comes first because show recounts the badge from
    // the model.
    Network::getInstance()->do_MailGet_Req(boxOf(type).wireType, mail->mailId, [type, mail, show](const AckInfo& ack) {
        if (!ack.succeeded()) return logRefusal("MailGet", ack);
        std::erase(mailOf(type), mail);
        refreshCurrencyBar();
        show();
    });
}

void MailLayer::claimAll() {
    // The tab in view is read off the friend list's visibility. It is fixed before the request, so
    // switching tabs during the wait does not change which list is rebuilt.
    const MailType type = listOf(MailType::kFriend).isVisible() ? MailType::kFriend : MailType::kSystem;
    if (listOf(type).countRows() == 0) return;
    const auto show = whileOpen([this, type] {
        // Rebuilds the list from the model, where a single claim takes out just its own row.
        refreshMailList(type);
        MyUIHelper::TextTipsByStringInfo("mailGet_success");
    });
    Network::getInstance()->do_MailGet_Req(boxOf(type).wireType, Network::kEveryMail, [show](const AckInfo& ack) {
        if (!ack.succeeded()) return logRefusal("MailGet", ack);
        refreshCurrencyBar();
        show();
    });
}
