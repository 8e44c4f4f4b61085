/*
 * Turns a place on the podium into its crown animation: init keeps the rank, and onEnter picks the
 * matching pair of clips.
 */
#include "view/home/results/CrownLayer.h"

#include "tool/QelFormat.h"

namespace {

constexpr int kPodiumPlaces = 3;

bool isOnPodium(int rank) {
    return rank >= 1 && rank <= kPodiumPlaces;
}

}  // namespace

bool CrownLayer::isEarned(bool moved, int newRow, int weekBestBefore) {
    // Rows 0 to 2 pass; an unranked player's row of -1 gives place 0 and fails.
    return isOnPodium(newRow + 1) && (moved || weekBestBefore == 0);
}

bool CrownLayer::init(int rank) {
    m_rank = rank;
    return loadScreen("CrownLayer.json", "layerBgImg");
}

void CrownLayer::onEnter() {
    initSpine(m_rank);
    hideShareButtonIfOff();
}

void CrownLayer::initSpine(int rank) {
    if (isOnPodium(rank)) celebrate("GetCrown", QelFormat("EffectIn_%d", rank), QelFormat("EffectWait_%d", rank));
}
