#pragma once

#include "view/home/results/EndlessScreen.h"

/// Shows the player changing places with the friend just overtaken in the week's ranking, which the result screen has
/// sorted already.
class RankChangeLayer : public EndlessScreen {
public:
    /// The ranks are rows of the ranking, from 0.
    static engine::RefPtr<RankChangeLayer> create(int oldRank, int newRank, int weekBestBefore) {
        return engine::make<RankChangeLayer>(oldRank, newRank, weekBestBefore);
    }
    bool init(int oldRank, int newRank, int weekBestBefore);

protected:
    void onEnter() override;
    void onContinue() override;

private:
    void initLayer();
    void showRow(int rank, const char* rankLabel, const char* nameLabel, const char* scoreLabel);

    int m_oldRank = 0;
    int m_newRank = 0;
    int m_weekBestBefore = 0;
};
