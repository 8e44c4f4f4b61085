#pragma once

#include "view/home/results/EndlessScreen.h"

/// Celebrates one of the first three places in the friends' ranking with a crown.
class CrownLayer : public EndlessScreen {
public:
    /// `rank` counts from 1; one off the podium shows no crown.
    static engine::RefPtr<CrownLayer> create(int rank) { return engine::make<CrownLayer>(rank); }
    bool init(int rank);

    /// Whether a run took the player to a new place on the podium, or was the week's first there. The row counts from
    /// 0.
    static bool isEarned(bool moved, int newRow, int weekBestBefore);

protected:
    void onEnter() override;

private:
    void initSpine(int rank);

    int m_rank = 0;
};
