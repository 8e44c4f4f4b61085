/*
 * Shows a climb in the friends' ranking as two frames moving past each other. The ranking is
 * sorted by now, so the player's new row and the row right below it supply the texts. The old row
 * and the week's earlier best serve only to decide whether a crown follows.
 */
#include "view/home/results/RankChangeLayer.h"

#include "model/Player.h"
#include "util/GameSound.h"
#include "view/home/results/CrownLayer.h"

using namespace engine;

namespace {

constexpr float kSwapSeconds = 1;
constexpr Vec2 kSwap{0, 200};

}  // namespace

bool RankChangeLayer::init(int oldRank, int newRank, int weekBestBefore) {
    m_oldRank = oldRank;
    m_newRank = newRank;
    m_weekBestBefore = weekBestBefore;
    return loadScreen("RankChangeLayer.json", "layerBg");
}

void RankChangeLayer::onEnter() {
    initLayer();
    hideShareButtonIfOff();
}

void RankChangeLayer::initLayer() {
    if (player().getFriendRankList().empty()) return;
    showRow(m_newRank, "m_selfRankLabA", "m_myInfoNameLab", "m_myInfoScoreLabA");
    showRow(m_newRank + 1, "m_friendRankLabA", "m_friendInfoNameLab", "m_friendInfoScoreLabA");
    find("m_rankUpFrameBgImg")->run(act::moveBy(kSwapSeconds, kSwap));
    find("m_rankDownFrameBgImg")->run(act::moveBy(kSwapSeconds, -kSwap));
    GameSound::playEffectMusic(sound::kRankUp);
}

void RankChangeLayer::showRow(int rank, const char* rankLabel, const char* nameLabel, const char* scoreLabel) {
    const ItemList<FriendListItem>& rows = player().getFriendRankList();
    // A row outside the ranking, such as the one below a player in last place, leaves its labels
    // unchanged.
    if (rank < 0 || rank >= std::ssize(rows)) return;
    setNumber(rankLabel, rank + 1);
    setText(nameLabel, rows[rank]->nickname);
    setNumber(scoreLabel, rows[rank]->weekScore);
}

void RankChangeLayer::onContinue() {
    // Without a crown only the page sound plays; the base class closes the screen either way.
    if (!CrownLayer::isEarned(m_oldRank != m_newRank, m_newRank, m_weekBestBefore)) return play(TapSound::kPage);
    open(CrownLayer::create(m_newRank + 1));
}
