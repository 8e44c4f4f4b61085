/*
 * Fills a list from the ranking that the player model already holds, anew on each entry; the
 * continue button leads to the home scene. Nothing is sorted here, so places follow the order of
 * the model's list.
 */
#include "view/login/RankLastWeekLayer.h"

#include "model/Player.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/shell/HomeScene.h"
#include "view/home/social/PlayerRow.h"

using namespace engine;

bool RankLastWeekLayer::loadUI() {
    if (!loadLayout("RankLastWeekLayer.json")) return false;
    onTap("m_continueBtn", [] { HomeScene::enter(); });
    MyUIHelper::loadBuddyBgParticle(find("rankBgImg"));
    return true;
}

void RankLastWeekLayer::refreshRankList() {
    Player& player = *Player::getInstance();
    auto* list = find<ListView>("m_lastWeekRankListLvp");
    list->removeAllItems();
    // Looked up while the list is empty: its rows carry the same name.
    const Widget* rowTemplate = find("m_rankListFrameImg");
    for (const auto& entry : player.getLastRankList()) {
        Widget* row = list->addCloneOf(rowTemplate);
        // The row is already in the list, so the count is its place: the first row gets 1.
        player_row::showPlace(row, list->countItems());
        row->find<TextWidget>("rankListNameLab")->setText(entry->nickname);
        row->find<TextWidget>("rankListScoreLabA")->setNumber(entry->weekScore);
        // Compares account names, not the nicknames on display, to give the player's own row its
        // frame.
        if (entry->userName == player.getUserName()) {
            row->find<Image>("rankListFrameBgImg")->setPicture(player_row::kOwnFrame);
        }
    }
}
