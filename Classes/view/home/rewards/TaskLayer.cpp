/*
 * Shows the player's current task and collects its reward once the demand is met. onEnter asks the
 * server, refreshTaskInfo draws the task, and collect sends its id; a granted reply leads through
 * onCollected to another refresh, which draws the task that the player model then holds. During
 * the tutorial, collecting and leaving also move the guide on.
 */
#include "view/home/rewards/TaskLayer.h"

#include <algorithm>

#include "model/Player.h"
#include "model/PlayerEvents.h"
#include "model/TaskIds.h"
#include "network/Network.h"
#include "tool/QelFormat.h"
#include "util/TaskInfo.h"
#include "view/home/common/AssetIcon.h"
#include "view/home/common/AssetsLayer.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/common/TextFloatLabelLayer.h"
#include "view/home/common/WidgetHelpers.h"
#include "view/home/guide/GuideNodeLayer.h"
#include "view/home/guide/GuideRetry.h"
#include "view/home/rewards/RewardEvents.h"

using namespace engine;

namespace {

const GuideNodeLayer::Ids kClaimSteps{guide::kTask1Claim, guide::kTask2Claim, guide::kTask3Claim};
const GuideNodeLayer::Ids kCloseSteps{guide::kTask1Close, guide::kTask2Close, guide::kTask3Close};

}  // namespace

bool TaskLayer::init() {
    if (!loadLayout("TaskLayer.json")) return false;
    onTap("m_ensureBtn", [this] { collect(); });
    onTap("m_closeBtn", TapSound::kClose, [this] { leave(); });
    GuideNodeLayer::showAt(kClaimSteps, find("m_ensureBtn"));
    return true;
}

void TaskLayer::onEnter() {
    // Off until the reply has come; refreshTaskInfo then decides.
    MyButton::setClickedDisabled(find<Button>("m_ensureBtn"));
    const AckUIHandler onAck = whileOpen([this](const AckInfo& ack) {
        if (!ack.succeeded()) return logRefusal("MyTask", ack);
        initLayer();
    });
    // The request is passed as a function so that it can be sent again with the same handler.
    guide::sendUntilAnswered(this, kClaimSteps, onAck,
                             [](const AckUIHandler& closure) { Network::getInstance()->do_MyTask_Req(closure); });
}

void TaskLayer::initLayer() {
    // Added only after a good reply, so the event cannot draw the panel before the server has
    // answered.
    initEventListener();
    refreshTaskInfo();
}

void TaskLayer::initEventListener() {
    listen(reward_event::kTaskInfo, [this] { refreshTaskInfo(); });
}

void TaskLayer::refreshTaskInfo() {
    const int taskId = player().getCurTaskId();
    if (taskId < 1) return allCompeleState();
    showSeries(taskId);
    setText("m_taskDescriptionLab", TaskInfo::getInstance()->getTaskDisc(taskId));

    const int required = player().getTaskDemand();
    // Clamped for the display: 7 of 5 counts as 5.
    const int done = std::max(std::min(player().getTaskCurrent(), required), 0);
    // 3 of 8 gives 300 / 8 = 37; a demand of 0 gives 0 instead of a division by zero.
    const long long percent = required > 0 ? done * 100LL / required : 0;
    find<LoadingBar>("m_progressPgb")->setPercent(static_cast<float>(percent));
    setText("m_progressLab", QelFormat("%d/%d", done, required));
    showReward(taskId);
    // The second test keeps the button off when the demand is 0, since done is then 0 too.
    MyButton::setOnPressEnable(find<Button>("m_ensureBtn"), done >= required && done >= 1);
}

void TaskLayer::showSeries(int taskId) {
    const bool daily = taskId <= task::kStudyBase;
    // A study task's place is its distance from the base: kStudyBase + 3 is shown as 3.
    const int place = daily ? player().getTaskCompleteNum() : taskId - task::kStudyBase;
    setText("m_taskNumLabA", QelFormat("(%d/%d)", place, daily ? task::kDailyPerDay : task::kStudyCount));
    setPicture("m_taskTitleImg", daily ? "taskUI/cut/UI_title_task.png" : "taskUI/cut/UI_title_study.png");
}

void TaskLayer::showReward(int taskId) {
    const int type = TaskInfo::getInstance()->getRewardType(taskId);
    const bool money = type == asset::kCoin || type == asset::kDiamond;
    if (type > 0) setPicture("m_rewardIconImg", money ? assetIcon(type) : MyUIHelper::getImagePathById(type));
    setNumber("m_rewardNumLabA", TaskInfo::getInstance()->getRewardNum(taskId));
}

void TaskLayer::allCompeleState() {
    for (const char* part : {"m_taskFrameBgImg", "m_progressFrameBgImg", "m_rewardBgImg"}) setShown(part, false);
    setShown("m_allCompeleTips", true);
    MyButton::setClickedDisabled(find<Button>("m_ensureBtn"));
}

void TaskLayer::collect() {
    const int taskId = player().getCurTaskId();
    const TaskInfo& tasks = *TaskInfo::getInstance();
    // Type and amount are read before the request, for the player model may hold the next task
    // when the reply comes.
    const auto showNext = whileOpen(
        [this, type = tasks.getRewardType(taskId), amount = tasks.getRewardNum(taskId)] { onCollected(type, amount); });
    Network::getInstance()->do_GetTask_Req(taskId, [showNext](const AckInfo& ack) {
        if (!ack.succeeded()) return logRefusal("MyTask", ack);
        AssetsLayer::getInstance()->refreshAssets();
        showNext();
        const int current = player().getTaskCurrent();
        // The state is set before the event is posted, as MainLayer reads it in refreshTaskState
        // to show its mark.
        player().setTaskState(current >= player().getTaskDemand() && current >= 1);
        Events::post(player_event::kTaskCount);
    });
}

void TaskLayer::onCollected(int rewardType, int amount) {
    if (GuideNodeLayer::advanceFrom(kClaimSteps)) GuideNodeLayer::show(find("m_closeBtn"));
    if (hasAssetIcon(rewardType)) TextFloatLabelLayer::getInstance()->showItem(rewardType, amount);
    refreshTaskInfo();
}

void TaskLayer::leave() {
    // MainLayer answers the event with setGuide.
    if (GuideNodeLayer::advanceFrom(kCloseSteps)) Events::post(player_event::kGuide);
    close();
}
