/*
 * Fills a list with the player's notices by cloning two template widgets, one for title rows and
 * one for bodies. A body has no link to its title: it is found by standing directly below it, so
 * showing and hiding both work from the title's current index. Whether a notice is unfolded is
 * kept in the notice itself, and a tap flips that flag before the rows are changed to match.
 */
#include "view/home/shell/NoticeLayer.h"

#include "model/Player.h"
#include "util/StringInfo.h"
#include "view/home/common/MyUIHelper.h"

using namespace engine;

namespace {

constexpr float kReducedBannerScale = 2;

void markUnfolded(Widget* titleRow, bool unfolded) {
    titleRow->find("showImg")->setVisible(unfolded);
    titleRow->find("hideImg")->setVisible(!unfolded);
}

}  // namespace

bool NoticeLayer::init() {
    if (!loadLayout("noticeLayer.json")) return false;
    m_list = find<ListView>("m_noticeListLvp");
    m_titleTemplate = find("m_titleModeImg");
    m_bodyTemplate = find("m_noticeModeImg");
    closeOnTap("m_backButtonBtn");
    return true;
}

void NoticeLayer::refreshNoticeList() {
    const auto& notices = player().getNoticeList();
    if (notices.empty()) return;
    setText("m_titleLab", notices.front()->title);
    // Starts at 1 because notice 0 gave the headline; with three notices, two title rows are
    // added.
    for (size_t i = 1; i < notices.size(); ++i) {
        const RefPtr<NoticeListItem> notice = notices[i];
        Widget* row = m_list->addCloneOf(m_titleTemplate);
        row->find<TextWidget>("titleLab")->setText(notice->title);
        onTap(row, TapSound::kNone, [this, row, notice] { onTouchEventTitleImg(row, *notice); });
        // The flag must agree with the body added next, or the first tap would add a second body
        // instead of removing this one.
        notice->isOpen = true;
        showContent(row, *notice);
    }
    addBanner();
}

void NoticeLayer::addBanner() {
    Widget* area = find("m_noticeImg");
    Image* banner = area->add(Image::create("noticeUI/notice_20141231.jpg"));
    banner->setPosition(area->getPosition());
    if (MyUIHelper::isReductionVer()) banner->setScale(kReducedBannerScale);
}

void NoticeLayer::showContent(Widget* titleRow, const NoticeListItem& notice) {
    markUnfolded(titleRow, true);
    const RefPtr<Widget> body = m_bodyTemplate->clone();
    body->setVisible(true);
    const bool timeless = notice.playTime.empty();
    body->find<TextWidget>("timeLab")->setText(timeless ? StringInfo::getInstance()->getString("forever")
                                                        : notice.playTime);
    body->find<TextWidget>("contentLab")->setText(notice.content);
    body->find<TextWidget>("remarkLab")->setText(notice.remark);
    // Indexes shift as other notices fold, so the title's place is looked up each time.
    m_list->insertItem(body, m_list->indexOf(titleRow) + 1);
}

void NoticeLayer::hideContent(Widget* titleRow) {
    markUnfolded(titleRow, false);
    m_list->removeItemAt(m_list->indexOf(titleRow) + 1);
}

void NoticeLayer::onTouchEventTitleImg(Widget* titleRow, NoticeListItem& notice) {
    notice.isOpen = !notice.isOpen;
    if (notice.isOpen) {
        showContent(titleRow, notice);
    } else {
        hideContent(titleRow);
    }
}
