// What the role screen does. What it shows is in LevelUpLayerView.cpp.

#include "view/home/rewards/LevelUpLayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "model/Player.h"
#include "model/PlayerEvents.h"
#include "network/Network.h"
#include "tool/QelFormat.h"
#include "util/GameSound.h"
#include "util/RoleInfo.h"
#include "view/home/common/AssetsLayer.h"
#include "view/home/common/HomeOrder.h"
#include "view/home/common/ItemDescriptionLayer.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/common/ShareToIntenet.h"
#include "view/home/common/WidgetHelpers.h"
#include "view/home/guide/GuideNodeLayer.h"
#include "view/home/guide/GuideRetry.h"
#include "view/home/rewards/RewardEvents.h"

using namespace engine;

namespace {

/// Explains the skills of the two roles that have some.
class RoleSkillTipLayer : public ScreenLayer {
public:
    // Both pictures of role::kThird appear together and role::kFourth has one; the layer picks no
    // picture for any other role, so the caller must pass one of these two.
    bool init(int roleId) {
        if (!loadLayout("RoleSkillTipLayer.json")) return false;
        closeOnTap("ensureBtn", TapSound::kNone);
        setShown("skillTipImg_R10003_1", roleId == role::kThird);
        setShown("skillTipImg_R10003_2", roleId == role::kThird);
        setShown("skillTipImg_R10004", roleId == role::kFourth);
        return true;
    }
};

// A role without a row reads as level 0 here, so it does not count as being at a positive maximum.
bool isAtMaximum(int roleId) {
    return LevelUpLayer::getLevelByRoleId(roleId) >= RoleInfo::getInstance()->getLevelMax(roleId);
}

/// Gives the player model the level of its role. A role list that never arrived says nothing of that level.
void adoptLevelOfRoleInUse() {
    const int level = LevelUpLayer::getLevelByRoleId(player().getRoleId());
    // Levels below 1 belong to a role that has no row or is not owned, and must not reach the
    // model. An equal level returns as well, so that the event is posted only for a real change.
    if (level < 1 || level == player().getLevel()) return;
    player().setLevel(level);
    Events::post(reward_event::kPropertyExtra);
}

/// False when the role list has no row for the role.
bool recordUpgrade(int roleId) {
    if (!player().roleUp(roleId)) return false;
    // Only an upgrade of the first or second role can complete that pair. The maximum is checked
    // after roleUp, so it reads the role list as that call left it.
    const bool counts = roleId == role::kFirst || roleId == role::kSecond;
    if (counts && isAtMaximum(role::kFirst) && isAtMaximum(role::kSecond)) MyUIHelper::checkRoleUnlock(role::kFourth);
    return true;
}

}  // namespace

bool LevelUpLayer::init() {
    if (!loadUI()) return false;
    initData();
    return true;
}

bool LevelUpLayer::loadUI() {
    if (!loadLayout("LevelUpLayer.json")) return false;
    setShown("m_roleImg", true);
    onTap("m_useBtn", [this] { useShownRole(); });
    onTap("m_buyBtn", [this] { buy(); });
    onTap("m_levelUpBtn", [this] { upgrade(); });
    onTap("m_backButtonBtn", TapSound::kClose, [this] { leave(); });
    find("m_arrowLeftBtn")->setOnTap([this] { chooseNeighbour(-1); });
    find("m_arrowRightBtn")->setOnTap([this] { chooseNeighbour(1); });
    find("integralIconImg")->setOnTap([this] { showItemInfo(ItemDescriptionLayer::kRankScoreEntry); });
    find("skillTipbtn")->setOnTap([this] { showSkillTipLayer(); });
    // The layout must be loaded by now, because the guide looks up a head in it.
    setGuide();
    return true;
}

// While the guide points at the first head the list is kept from scrolling, so the head stays
// where the guide shows it. touchEventRoleImg restores horizontal scrolling once that step is
// passed.
void LevelUpLayer::setGuide() {
    if (GuideNodeLayer::showAt({guide::kPickRole}, find("m_roleHead1Img")))
        MyListView::setDirectionParent(find<ListView>("m_roleChooseListLvp"), ScrollDir::kNone);
}

void LevelUpLayer::initData() {
    // All three start equal and then part: the first follows browsing, the second follows the use
    // button, and the third stays fixed so that leave() can tell whether the role in use has
    // changed.
    m_shownRole = m_roleInUse = m_roleAtOpen = player().getRoleId();
    // Taken from the player model because the role list may not have arrived yet; onEnter replaces
    // it when the reply has a row for the shown role.
    m_shownLevel = player().getLevel();
    setNumber("m_integralNumLabA", player().getRankScore());
    for (int i = 0; i < role::kCount; ++i) {
        m_heads[i] = find(QelFormat("m_roleHead%dImg", i + 1));
        // The tag carries the role id, which differs from the head's number: i = 2 finds
        // m_roleHead3Img and tags it role::kFourth. The tap handler and refreshRolePal both read
        // it back.
        m_heads[i]->setTag(kHeadOrder[i]);
        m_heads[i]->setOnTap([this](Widget* head) { touchEventRoleImg(head->getTag()); });
    }
}

void LevelUpLayer::onEnter() {
    if (player().getRoleList().empty()) {
        const AckUIHandler onAck = whileOpen([this](const AckInfo& ack) {
            if (!ack.succeeded()) return logRefusal("MyRoles", ack);
            // A role that was chosen during the wait had no level yet.
            if (const int level = getLevelByRoleId(m_shownRole)) m_shownLevel = level;
            // With an empty role list the view is built only on a successful reply. Until then
            // m_levelUpEffect is null, which showSpine has to allow for.
            buildView();
        });
        guide::sendUntilAnswered(this, {guide::kPickRole}, onAck,
                                 [](const AckUIHandler& closure) { Network::getInstance()->do_MyRoles_Req(closure); });
    } else {
        buildView();
    }
    // The arrows depend only on the shown role's position, so they need not wait for the role
    // list.
    initState();
}

int LevelUpLayer::getLevelByRoleId(int roleId) {
    const RoleListItem* row = player().findRole(roleId);
    return row ? row->level : 0;
}

int LevelUpLayer::getRoleIndex(int roleId) {
    const auto head = std::ranges::find(kHeadOrder, roleId);
    // The position is not the role's rank: role::kThird is at 3, because the fourth role's head
    // stands before it at 2.
    if (head != kHeadOrder.end()) return static_cast<int>(head - kHeadOrder.begin());
    log("[ERROR] current role id is error , or role choose vector is error");
    return 0;
}

void LevelUpLayer::chooseRole(int roleId) {
    m_shownRole = roleId;
    // The level must be set before refreshLayer, since it decides between the upgrade and the buy
    // panel. It is below 1 for a role that is not owned.
    m_shownLevel = getLevelByRoleId(roleId);
    refreshLayer();
    // The effect id is set first so that the click sound is played with the newly shown role.
    // Browsing thus changes it for unused roles too, and leave() sets it back to the role in use.
    GameSound::setRoleEffId(roleId);
    GameSound::playRoleClickEff();
    initState();
}

void LevelUpLayer::touchEventRoleImg(int roleId) {
    // The guide moves on whichever head is tapped, even that of the role already shown, for which
    // chooseRole is then skipped.
    if (GuideNodeLayer::advanceFrom({guide::kPickRole}))
        MyListView::setDirectionParent(find<ListView>("m_roleChooseListLvp"), ScrollDir::kHorizontal);
    GuideNodeLayer::showAt({guide::kUpgradeRole1}, find("m_levelUpBtn"));
    if (roleId != m_shownRole) chooseRole(roleId);
}

void LevelUpLayer::chooseNeighbour(int step) {
    const int index = getRoleIndex(m_shownRole) + step;
    // There is no wrapping at the ends: position 0 with step -1 gives -1 and is ignored, as is a
    // step past the last head.
    if (index >= 0 && index < role::kCount) chooseRole(kHeadOrder[index]);
}

void LevelUpLayer::useShownRole() {
    // Only an owned role can be put in use. The choice stays in m_roleInUse, and the player model
    // and the server get it from leave().
    if (m_shownRole == m_roleInUse || !isOwned()) return;
    m_roleInUse = m_shownRole;
    refreshRolePal();
    refreshRoleBtn();
}

void LevelUpLayer::buy() {
    // refreshBuyPanel has set m_buyPrice for the role on display, so each change of role or
    // ownership must pass through it before a tap.
    if (!player().assetIsAfford(m_buyPrice.currency, m_buyPrice.amount)) return;
    // The role is copied because the player may browse to another one before the reply comes.
    const int roleId = m_shownRole;
    // Only the display part is tied to the screen. The reply itself records the role in the player
    // model even if the screen has closed meanwhile.
    const auto showPurchase = whileOpen([this, roleId] { onBought(roleId); });
    Network::getInstance()->do_RoleBuy_Req(roleId, [roleId, showPurchase](const AckInfo& ack) {
        if (!ack.succeeded()) return logRefusal("RoleBuy", ack);
        AssetsLayer::getInstance()->refreshAssets();
        // The role joins the list at level 1 before the screen is refreshed, matching the level
        // that onBought puts on display.
        player().addRole(roleId, 1);
        showPurchase();
    });
}

void LevelUpLayer::onBought(int roleId) {
    setNumber("m_integralNumLabA", player().getRankScore());
    // The score label concerns the whole screen and is renewed in any case; the rest is skipped if
    // another role is now shown, which would otherwise appear as bought.
    if (roleId != m_shownRole) return;
    m_shownLevel = 1;
    refreshRoleBuy();
}

void LevelUpLayer::upgrade() {
    const auto [currency, cost] = m_upgradePrice;
    // A shortage of coins or diamonds leads to the guide for that currency and ends the attempt
    // before anything is sent.
    if (currency == asset::kCoin && player().getCoin() < cost) return MyUIHelper::consumeGuide(ConsumeType::kCoin);
    if (currency == asset::kDiamond && player().getDiamond() < cost)
        return MyUIHelper::consumeGuide(ConsumeType::kDiamond);
    // m_upgradePrice is not renewed at the maximum, so the level is checked here and not deduced
    // from the price.
    if (m_shownLevel >= RoleInfo::getInstance()->getLevelMax(m_shownRole)) return;
    if (!player().assetIsAfford(currency, cost)) return;

    // The sound answers the tap at once, whereas the level-up animation waits for the reply and
    // onUpgraded.
    GameSound::playEffectMusic(sound::kLevelUp);
    if (currency == asset::kDiamond) ShareToIntenet::getInstance()->onPurchase("RoleUpgrade_Diamond", 1, cost);
    // The weak pointer lets the reply find out whether the screen still exists, since unlike a
    // purchase an upgrade has work to do in both cases. The role is copied, as the shown one may
    // change during the wait.
    Network::getInstance()->do_RoleUp_Req(
        m_shownRole, [roleId = m_shownRole, held = WeakPtr<LevelUpLayer>(this)](const AckInfo& ack) {
            if (!ack.succeeded()) return logRefusal("RoleUp", ack);
            AssetsLayer::getInstance()->refreshAssets();
            // The upgrade is recorded before the screen is looked at, so the model has it whether
            // or not the screen is still open.
            const bool recorded = recordUpgrade(roleId);
            const RefPtr<LevelUpLayer> screen = held.lock();
            // A screen that has closed can no longer hand the new level over when it leaves.
            if (!screen || !screen->isOpen()) return adoptLevelOfRoleInUse();
            // The guide advances on the server's consent, even if the role list had no row to
            // raise; only the display depends on that row.
            screen->advanceGuide();
            if (recorded) screen->onUpgraded(roleId);
        });
}

void LevelUpLayer::advanceGuide() {
    using namespace guide;
    // Outside the four upgrade steps an upgrade leaves the guide alone.
    if (!GuideNodeLayer::advanceFrom({kUpgradeRole1, kUpgradeRole2, kUpgradeRole3, kUpgradeRole4})) return;
    // The step is read after the advance: once it is kLeaveRoles the guide points at the way out,
    // and before that at the upgrade button again.
    GuideNodeLayer::show(find(GuideNodeLayer::isAt({kLeaveRoles}) ? "m_backButtonBtn" : "m_levelUpBtn"));
}

void LevelUpLayer::onUpgraded(int roleId) {
    if (roleId != m_shownRole) return;
    m_shownLevel = getLevelByRoleId(roleId);
    refreshUpgrade();
}

void LevelUpLayer::showItemInfo(int entry) {
    ItemDescriptionLayer::show(entry);
}

void LevelUpLayer::showSkillTipLayer() {
    // A tip whose layout fails to load comes back null and is not added.
    if (const auto tip = make<RoleSkillTipLayer>(m_shownRole)) runningScene()->addChild(tip, home_z::kDialog);
}

void LevelUpLayer::leave() {
    if (m_roleInUse != m_roleAtOpen) {
        player().setRoleId(m_roleInUse);
        // The level goes along with the role, and both are set before the event so that its
        // listeners read a matching pair.
        if (const int level = getLevelByRoleId(m_roleInUse); level >= 1) player().setLevel(level);
        Events::post(reward_event::kWholeRole);
        Network::getInstance()->do_RoleChange_Req(m_roleInUse);
    }
    // This covers a role in use that was upgraded but not exchanged. After an exchange the level
    // already agrees, so nothing more is posted.
    adoptLevelOfRoleInUse();
    GameSound::setRoleEffId(m_roleInUse);
    if (GuideNodeLayer::advanceFrom({guide::kLeaveRoles})) Events::post(player_event::kGuide);
    close();
}
