#pragma once

#include "view/home/common/ScreenLayer.h"

/// The offer of a revive for diamonds, over the paused endless climb. A purchase resumes the run, and five seconds
/// without one end it. Nothing is paid here: the server charges the revives that the run's report names.
class Revive2Layer : public ScreenLayer {
public:
    static constexpr int kRevivesPerRun = 3;

    /// `scoreGap` is the points missing to the next friend.
    static engine::RefPtr<Revive2Layer> create(int scoreGap) { return engine::make<Revive2Layer>(scoreGap); }
    bool init(int scoreGap);
    /// The diamonds for the next revive; 0 when none is for sale.
    static int costAfter(int revivesBought);

    int getGap() const { return m_scoreGap; }

protected:
    void onEnter() override;

private:
    void initData();
    void initLayer();
    void countDown(float dt);
    void buyRevive();

    int m_scoreGap = 0;
    int m_revivesBought = 0;
    float m_secondsLeft = 0;
};
