/*
 * Fills the loss screen when told to, with the rival in the first panel and the player in the
 * second; continuing requests the mail and closes it.
 */
#include "view/home/pvp/PVP_resultLoseLayer.h"

#include "view/home/pvp/PvpScreenParts.h"

bool PVP_resultLoseLayer::init() {
    if (!loadLayout("PVP_resultLoseLayer.json")) return false;
    onTap("m_continueBtn", [this] {
        pvpscreen::fetchMailSoon();
        close();
    });
    return true;
}

void PVP_resultLoseLayer::initWidget() {
    pvpscreen::showRaceTime(layout());
    pvpscreen::markPlaces(layout());
    pvpscreen::showRivalResult(find("m_player1InfoPal"));
    pvpscreen::showOwnResult(find("m_player2InfoPal"));
}
