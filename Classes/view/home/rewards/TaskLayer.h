#pragma once

#include "view/home/common/ScreenLayer.h"

/// The panel of the player's current task: what to do, how far it has come, and a button that collects its reward.
/// The server keeps the tasks, first a series of study tasks and then five a day, and is asked at every opening.
class TaskLayer : public ScreenLayer {
public:
    static engine::RefPtr<TaskLayer> create() { return engine::make<TaskLayer>(); }
    bool init();

protected:
    void onEnter() override;

private:
    void initLayer();
    void initEventListener();
    void refreshTaskInfo();
    void showSeries(int taskId);
    void showReward(int taskId);
    void allCompeleState();

    void collect();
    void onCollected(int rewardType, int amount);
    void leave();
};
