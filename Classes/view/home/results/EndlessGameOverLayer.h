#pragma once

#include "view/home/results/EndlessScreen.h"

class CountUp;

/// The result of an endless climb. On entry it settles the run in the player model (records, the friends' ranking, the
/// used item, the second role), reports it to the server and counts the figures up. Continue may lead on to the
/// rank-change or the crown screen.
class EndlessGameOverLayer : public EndlessScreen {
public:
    enum class ScoreType { kAllTime = 0, kWeek = 1 };

    static engine::RefPtr<EndlessGameOverLayer> create() { return engine::make<EndlessGameOverLayer>(); }
    bool init();

protected:
    void onEnter() override;
    void onContinue() override;

private:
    static constexpr int kUnranked = -1;

    bool loadUI();
    void initData();

    void gameResult();
    void updateRankList();
    void updateRecords();
    void loadSpine(ScoreType type);
    void sendReport();
    void refreshInfo();

    int m_total = 0;
    int m_score = 0;
    int m_height = 0;
    int m_gold = 0;
    int m_weekBestBefore = 0;
    // Rows of the friends' ranking, from 0.
    int m_oldRank = kUnranked;
    int m_newRank = kUnranked;
    bool m_isRecord = false;
    CountUp* m_countUp = nullptr;
};
