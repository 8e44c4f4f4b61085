/*
 * Runs the main menu: wires its buttons to the screens they open and keeps its pictures, badges
 * and numbers in step with the player model. init loads the layout and adds the listeners; onEnter
 * then draws the current state, and later events redraw just the part they concern. The events
 * carry no values to the refresh methods, which read the player model, so it must be updated
 * before an event is posted.
 */
#include "view/home/shell/MainLayer.h"

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonNode.h"
#include "model/Player.h"
#include "model/PlayerEvents.h"
#include "network/Network.h"
#include "tool/QelFormat.h"
#include "util/GameSound.h"
#include "util/RoleInfo.h"
#include "view/EffectNames.h"
#include "view/home/buddy/BuddyLayer.h"
#include "view/home/buddy/HandbookLayer.h"
#include "view/home/buddy/SummonBuddyLayer.h"
#include "view/home/common/AssetsLayer.h"
#include "view/home/common/HomeOrder.h"
#include "view/home/common/MySpineHelper.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/entry/LevelEnterLayer.h"
#include "view/home/guide/GuideNodeLayer.h"
#include "view/home/rewards/LevelUpLayer.h"
#include "view/home/rewards/RewardEvents.h"
#include "view/home/rewards/RewardLayer.h"
#include "view/home/rewards/TaskLayer.h"
#include "view/home/shell/NoticeLayer.h"
#include "view/home/shell/QALayer.h"
#include "view/home/shell/RoleFigures.h"
#include "view/home/shell/SettingLayer.h"
#include "view/home/social/AddFriendLayer.h"
#include "view/home/social/MailLayer.h"
#include "view/home/social/RankLayer.h"

using namespace engine;

namespace {

// The period at which loadSpine plays the start button's shine again.
constexpr float kStartShinePeriod = 3;
constexpr Vec2 kSeedsOrigin{150, 0};
/// The first-login reward is announced only beyond this guide id, when the first stage has been played.
constexpr int kFirstStageDone = 10;

bool isOnline() {
    return MyUIHelper::isNetwork(CheckNetworkType::kToast);
}

}  // namespace

bool MainLayer::init() {
    // A failed layout ends init before a listener is added, so no event reaches widgets that do
    // not exist.
    if (!loadUI()) return false;
    initData();
    initSetting();
    initEventListener();
    return true;
}

bool MainLayer::loadUI() {
    if (!loadLayout("MainLayer.json")) return false;
    wireFeatureButtons();
    wireModeChoice();
    // All three lead to the same panel; the tap does not pass on which attribute was meant.
    for (const char* picture : {"m_attributeHPImg", "m_attributeAttackImg", "m_attributeScoreImg"}) {
        onTap(picture, TapSound::kNone, [this] { onTouchEventAttributeImg(); });
    }
    resumeTutorial();
    setShown("itemUpBgImg", false);
    if (GuideNodeLayer::isAt({guide::kWelcome})) showWelcome();
    setGuide();
    return true;
}

void MainLayer::wireFeatureButtons() {
    onTap("m_changeRoleBtn", [this] {
        GuideNodeLayer::advanceFrom({guide::kOpenRoles});
        open(LevelUpLayer::create());
    });
    onTap("m_taskBtn", [this] {
        // The step moves on before the panel is made, because TaskLayer::init already asks the
        // guide for a claim step while the panel is being created.
        GuideNodeLayer::advanceFrom({guide::kTask1Open, guide::kTask2Open, guide::kTask3Open});
        open(TaskLayer::create());
    });
    onTap("m_rankBtn", [this] {
        if (isOnline()) open(RankLayer::create());
    });
    onTap("m_addFriendBtn", [this] { open(AddFriendLayer::create()); });
    onTap("m_extractBtn", [this] { open(SummonBuddyLayer::create()); });
    onTap("m_rewardBtn", [this] { open(RewardLayer::create()); });
    onTap("m_settingBtn", [this] { open(SettingLayer::create()); });
    onTap("m_helpBtn", [this] { open(QALayer::create()); });
    onTap("m_handbookBtn", [this] { open(HandbookLayer::create()); });
    // The currency bar opens the shop, so this goes through AssetsLayer instead of open.
    onTap("m_storeBtn", [] { AssetsLayer::getInstance()->openShopLayer(BuyPal::kDiamond); });
    onTap("m_mailBtn", [this] { openMail(); });
    onTap("m_noticeBtn", [this] { openNotices(); });
}

// Static, because HomeScene calls it before it has a menu. init calls it again, with the same
// result as long as the volumes are unchanged.
void MainLayer::initSetting() {
    GameSound::setBackgroundMusic(player().getBgVolum());
    GameSound::setEffectMusic(player().getEffVolum());
}

void MainLayer::initEventListener() {
    static constexpr std::pair<const char*, void (MainLayer::*)()> kListeners[] = {
        {player_event::kEquipBuddy, &MainLayer::refreshBuddyImg},
        {reward_event::kWholeRole, &MainLayer::refreshRoleInfo},
        {reward_event::kPropertyExtra, &MainLayer::refreshProperty},
        {player_event::kAttribute, &MainLayer::refreshAttribute},
        {player_event::kMailCount, &MainLayer::refreshMailCount},
        {player_event::kRewardCount, &MainLayer::refreshRewardCount},
        {player_event::kTaskCount, &MainLayer::refreshTaskState},
        {player_event::kApplyCount, &MainLayer::refreshApplyCount},
        {reward_event::kLotteryMark, &MainLayer::refreshLotteryMark},
        {player_event::kGuide, &MainLayer::setGuide},
    };
    // Each handler is bound to this menu. HomeScene::onExit removes all listeners, so a new menu
    // has to register its own.
    for (const auto& [event, operation] : kListeners) listen(event, std::bind_front(operation, this));
}

void MainLayer::onEnter() {
    // The listeners report later changes only, so the first state is drawn here.
    refreshBuddyImg();
    refreshMailCount();
    refreshRewardCount();
    refreshTaskState();
    refreshApplyCount();
    refreshRoleInfo();
    refreshLotteryMark();
    loadSpine();
    loadParticle();
    refreshAttribute();
    // HomeScene raises the counter after adding the menu, so 0 is the first visit and 1 the
    // second.
    if (player().getHomeSceneCounter() == 1) greetReturningPlayer();
}

void MainLayer::loadSpine() {
    SkeletonNode* shine = MySpineHelper::addCentred(find("m_endlessModeBtn"), "start", effects::kWait, false);
    // The function captures the skeleton, which must stay on the button as long as the schedule
    // runs. The shine is played once per period and not looped.
    schedule("startShine", kStartShinePeriod, [shine](float) { shine->setAnimation(0, effects::kWait, false); });
}

void MainLayer::loadParticle() {
    MyUIHelper::loadParticle(find("m_uiBgImg"), "Dandleion.plist", 0, kSeedsOrigin);
}

/// On the way back from the first run since the login.
void MainLayer::greetReturningPlayer() {
    log("main layer!");
    // For its side effect: it reports the account to the analytics.
    MyUIHelper::isNetwork(CheckNetworkType::kSilent);
    // The guide id has to be above 10: at 10 the method still returns, at 11 it goes on.
    if (!player().getFirstLoginRewardSwitch() || player().getGuidID() <= kFirstStageDone) return;
    MyUIHelper::winTipsByStringInfo("firstLogin_Reward");
    player().setFirstLoginRewardSwitch(false);
}

void MainLayer::refreshBuddyImg() {
    const std::pair<const char*, int> slots[] = {{"m_buddyRedHeadImg", player().getBuddyRedMark()},
                                                 {"m_buddyYellowHeadImg", player().getBuddyYellowMark()},
                                                 {"m_buddyBlueHeadImg", player().getBuddyBlueMark()}};
    for (const auto& [name, mark] : slots) {
        auto* head = find<Image>(name);
        // A slot's mark holds both the buddy's id and the level, which two helpers take apart.
        const int id = MyUIHelper::getBuddyIdByMark(mark);
        // The helper leaves the picture of an empty slot as it is, which may be that of a buddy who has just left.
        head->setPicture("buddy_vacancy.png");
        MyUIHelper::seekBuddyHeadImgById(id, MyUIHelper::getBuddyLevelByMark(mark), head);
        onTap(head, TapSound::kNone, [this] { onTouchEventHeadImg(); });
    }
}

void MainLayer::refreshRoleInfo() {
    Widget* stand = find("m_roleImg");
    Widget* portrait = find("m_changeRoleImg");
    // The member is cleared as the old figure goes, so it does not point at a removed node if the
    // new role has no figures.
    stand->removeChild(std::exchange(m_wholeRole, nullptr));
    portrait->removeAllChildren();
    // A role without figures leaves both places empty; the bonuses below are still refreshed.
    if (const RoleFigures* figures = RoleFigures::of(player().getRoleId())) {
        MySpineHelper::setWholeRoleSpine(player().getRoleId(), m_wholeRole, stand, figures->whole, m_roleTouched, 1);
        MySpineHelper::setShrunkenRoleSpine(portrait, figures->small, 1);
    }
    // Another role has other bonuses; a new level alone reaches refreshProperty through
    // kPropertyExtra.
    refreshProperty();
}

void MainLayer::refreshProperty() {
    const auto bonus = [](const char* name) {
        // 12.5 is shown as "+12.5%"; the doubled percent sign prints one.
        return QelFormat("+%.1f%%", RoleInfo::getInstance()->getExtra(player().getRoleId(), player().getLevel(), name));
    };
    setText("m_rolePropertyGoldNumLab", bonus("gold"));
    setText("m_rolePropertyScoreNumLab", bonus("score"));
}

void MainLayer::refreshAttribute() {
    setText("m_attributeHPLevelLab", QelFormat("LV.%d", player().getAttributeHP()));
    setText("m_attributeAttackLevelLab", QelFormat("LV.%d", player().getAttributeAttack()));
    setText("m_attributeScoreLevelLab", QelFormat("LV.%d", player().getAttributeScore()));
}

void MainLayer::refreshMailCount() {
    // The path is needed because several buttons have a child named m_numLab.
    setBadgeCount("m_mailBtn/m_numLab", player().getMail());
}

void MainLayer::refreshRewardCount() {
    setBadgeCount("m_rewardBtn/m_numLab", player().getReward());
}

void MainLayer::refreshApplyCount() {
    setBadgeCount("m_addFriendBtn/m_numLab", player().getApply());
}

void MainLayer::refreshTaskState() {
    setShown("m_taskBtn/m_numBgImg", player().getTaskState() > 0);
}

void MainLayer::refreshLotteryMark() {
    // The store button carries the mark because the shop has the button that opens the lottery.
    setShown("m_storeBtn/m_numBgImg", player().hasFreeDraw());
}

void MainLayer::openMail() {
    if (!isOnline()) return;
    // The mail screen shows what the player model holds, so it is opened only after the server has
    // answered.
    Network::getInstance()->do_Mail_Req(whileOpen([this](const AckInfo& ack) {
        if (!ack.succeeded()) return logRefusal("Mail", ack);
        open(MailLayer::create());
    }));
}

void MainLayer::openNotices() {
    if (!isOnline()) return;
    Network::getInstance()->do_ActivityNotice_Req(whileOpen([this](const AckInfo& ack) {
        if (!ack.succeeded()) return logRefusal("ActivityNotice", ack);
        // Placed over the currency bar, unlike the other screens opened in this class, which take
        // the default order of open.
        open(NoticeLayer::create(), home_z::kAboveCurrencyBar);
    }));
}

/// The attributes are upgraded on the pre-battle panel; that of stage 1 is open to every player.
void MainLayer::onTouchEventAttributeImg() {
    open(LevelEnterLayer::create(LevelEnterLayer::CreateType::kStage, 1));
}

void MainLayer::onTouchEventHeadImg() {
    GuideNodeLayer::advanceFrom({guide::kOpenBuddies});
    open(BuddyLayer::create());
}
