// What the role screen shows.

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tool/QelFormat.h"
#include "util/RoleInfo.h"
#include "util/StringInfo.h"
#include "view/EffectNames.h"
#include "view/home/common/AssetIcon.h"
#include "view/home/common/MySpineHelper.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/common/WidgetHelpers.h"
#include "view/home/rewards/LevelUpLayer.h"
#include "view/home/shell/RoleFigures.h"

using namespace engine;

namespace {

/// In the order of their panels.
constexpr std::array<const char*, 5> kAttributes{"gold", "score", "magnet", "shield", "HP"};
constexpr float kUnchosenHeadScale = 0.8f;
constexpr Vec2 kSeedsOrigin{150, 0};
constexpr float kSeedsScale = 0.5f;

const RoleInfo& roles() {
    return *RoleInfo::getInstance();
}

}  // namespace

// This adds nodes that stay for the life of the screen, so it should run once; later changes go
// through refreshLayer or the narrower refresh methods.
void LevelUpLayer::buildView() {
    loadSpine();
    loadParticle();
    refreshLayer();
}

void LevelUpLayer::initState() {
    const int index = getRoleIndex(m_shownRole);
    // An arrow is shown only where chooseNeighbour has somewhere to go. With four heads, position
    // 0 hides the left arrow and position 3 the right one.
    setShown("m_arrowLeftBtn", index > 0);
    setShown("m_arrowRightBtn", index < role::kCount - 1);
}

void LevelUpLayer::loadSpine() {
    Widget* holder = find("m_spine");
    m_levelUpEffect = MySpineHelper::addAtRest(holder, "levelup");
    // The holder is visible only while the animation runs. The listeners keep a plain pointer to
    // it, so the holder must live as long as the effect.
    m_levelUpEffect->setStartListener([holder](int) { holder->setVisible(true); });
    m_levelUpEffect->setEndListener([holder](int) { holder->setVisible(false); });
}

void LevelUpLayer::showSpine() {
    // The effect is null until buildView has run, which may still be waiting for the role list.
    if (m_levelUpEffect) m_levelUpEffect->setAnimation(0, effects::kIn, false);
}

void LevelUpLayer::loadParticle() {
    Node* seeds = find("levelUpBg")->add(Node::create());
    seeds->setPosition(kSeedsOrigin);
    seeds->setScale(kSeedsScale);
    MyUIHelper::loadParticle(seeds, "Dandleion.plist", 0);
}

void LevelUpLayer::refreshLayer() {
    setText("m_nameLab", roles().getName(m_shownRole));
    // A role that is not owned has a level below 1 and is presented as it would be at level 1.
    setNumber("m_levelLabA", std::max(m_shownLevel, 1));
    setNumber("m_maxLevelLab", roles().getLevelMax(m_shownRole));
    refreshAttributes();
    setText("m_roleSkillLab", roles().getSkill(m_shownRole));
    refreshUnlockCondition();
    refreshRolePal();
    refreshRoleBtn();
    refreshWholeRole();
    setShown("skillTipbtn", m_shownRole == role::kThird || m_shownRole == role::kFourth);
}

// The level label is left out because it already reads 1 for a role that is not owned. Name, skill
// text and figure depend on the role alone.
void LevelUpLayer::refreshRoleBuy() {
    refreshRoleBtn();
    refreshUnlockCondition();
    refreshAttributes();
}

// Renews what depends on the level and then plays the effect. Call it after m_shownLevel has been
// set to the new level.
void LevelUpLayer::refreshUpgrade() {
    refreshRoleBtn();
    setNumber("m_levelLabA", m_shownLevel);
    refreshUnlockCondition();
    refreshRolePal();
    refreshAttributes();
    showSpine();
}

void LevelUpLayer::refreshAttributes() {
    int number = 0;
    // Panels are numbered from 1 in the order of kAttributes, so "gold" fills m_roleProperty1Pal
    // and "HP" m_roleProperty5Pal. Reordering the names moves them to other panels.
    for (const char* name : kAttributes) refreshAttributeInfo(name, find(QelFormat("m_roleProperty%dPal", ++number)));
}

void LevelUpLayer::refreshAttributeInfo(const std::string& name, Widget* panel) {
    const int level = std::max(m_shownLevel, 1);
    const float value = roles().getExtra(m_shownRole, level, name);
    const int percent = roles().getPgb(m_shownRole, level, name);
    // Growth is judged by the bar and not by the value: 40 percent now and 50 at the next level
    // counts, 40 at both does not. The check for a next level comes first, so that the table is
    // not asked for a percentage beyond it.
    const bool grows = isOwned() && roles().islevelUp(m_shownRole, level + 1) &&
                       roles().getPgb(m_shownRole, level + 1, name) != percent;

    // The upgrade text takes two numbers, the present value and the next; the plain text takes
    // one.
    const std::string text =
        grows ? fillNumbers(roles().getUpgradeStr(name), {value, roles().getExtra(m_shownRole, level + 1, name)})
              : fillNumbers(roles().getStr(name), {value});
    panel->find<TextWidget>("propertyDescriptionLab")->setText(text);
    panel->find("propertyUpImg")->setVisible(grows);
    panel->find("propertyYesPgb")->setVisible(grows);
    panel->find("propertyNoPgb")->setVisible(!grows);
    // Two bars share the place and only the visible one is filled. It shows the present level even
    // when the text also names the next.
    panel->find<LoadingBar>(grows ? "propertyYesPgb" : "propertyNoPgb")->setPercent(static_cast<float>(percent));
}

// Size marks the role on display and the tick the role in use, so they can be on different heads
// while the player browses.
void LevelUpLayer::refreshRolePal() {
    for (Widget* head : m_heads) {
        head->setScale(head->getTag() == m_shownRole ? 1 : kUnchosenHeadScale);
        head->find("roleChooseTipImg")->setVisible(head->getTag() == m_roleInUse);
    }
}

void LevelUpLayer::refreshRoleBtn() {
    const bool inUse = m_shownRole == m_roleInUse;
    setShown("m_usedLabImg", inUse);
    setShown("m_useBtn", !inUse && isOwned());
    setShown("m_useLabImg", !inUse && isOwned());
    setShown("m_levelUpPal", isOwned());
    setShown("m_buyPal", !isOwned());
    // Only the panel on display is refreshed, and only its price: m_upgradePrice for an owned
    // role, m_buyPrice otherwise. The other one keeps its former value.
    isOwned() ? refreshUpgradePanel() : refreshBuyPanel();
}

void LevelUpLayer::refreshUpgradePanel() {
    const bool canGrow = m_shownLevel < roles().getLevelMax(m_shownRole);
    MyButton::setOnPressEnable(find<Button>("m_levelUpBtn"), canGrow);
    setShown("m_levelUpBtn/levelUpLabImg", canGrow);
    setShown("m_levelUpBgImg", canGrow);
    setShown("m_maxLevelBgImg", !canGrow);
    // There is no next step to price at the maximum, so m_upgradePrice keeps the value of an
    // earlier level or role.
    if (!canGrow) return;
    // The price belongs to the step up from the shown level, and upgrade() charges by it, so this
    // must run after each change of m_shownLevel.
    m_upgradePrice = {roles().getUpgradeType(m_shownRole, m_shownLevel),
                      roles().getUpgradeCost(m_shownRole, m_shownLevel)};
    setPicture("m_levelUpCostImg", assetIcon(m_upgradePrice.currency));
    setNumber("m_levelUpCostNumLab", m_upgradePrice.amount);
}

void LevelUpLayer::refreshBuyPanel() {
    const bool unlocked = m_shownLevel == role::kNotOwned;
    // Of the levels below 1 only role::kNotOwned and 0 have a meaning here. Another value is
    // logged, and the panel and m_buyPrice stay as they were.
    if (!unlocked && m_shownLevel != 0) return log("[ERROR] role buy button");

    const Price unlockedPrice{roles().getUnlockBuyType(m_shownRole), roles().getUnlockBuyCost(m_shownRole)};
    // An unlocked role costs the unlocked price, a locked one the full price. With 60 and 100, the
    // locked role costs 100 and m_goldBuyCostNumLab names the 60 it would cost once unlocked.
    m_buyPrice = unlocked ? unlockedPrice : Price{roles().getBuyType(m_shownRole), roles().getBuyCost(m_shownRole)};
    // That hint needs a role which is still locked and has a condition to meet; without a
    // condition there is no cheaper price to wait for.
    const bool getsCheaper = !unlocked && !roles().getUnlock(m_shownRole).empty();
    setShown("m_goldBuyBgImg", getsCheaper);
    setShown("m_unlockBuyBgImg", !getsCheaper);
    setNumber("m_goldBuyCostNumLab", unlockedPrice.amount);
    setPicture("m_buyCostImg", assetIcon(m_buyPrice.currency));
    setNumber("m_buyCostNumLabA", m_buyPrice.amount);
}

void LevelUpLayer::refreshUnlockCondition() {
    setShown("m_descriptionImg", !isOwned());
    if (isOwned()) return;
    // The condition matters only while the role is locked, at level 0. An unlocked role, or one
    // without a condition, gets the general tip.
    const std::string condition = m_shownLevel == 0 ? roles().getUnlock(m_shownRole) : "";
    setText("m_descriptionLab", condition.empty() ? StringInfo::getInstance()->getString("buy_role_tips") : condition);
}

void LevelUpLayer::refreshWholeRole() {
    Widget* stand = find("m_roleImg");
    // The member is emptied along with the removal, so that it does not point at the old figure
    // when the new role has none and the stand stays bare.
    stand->removeChild(std::exchange(m_wholeRole, nullptr));
    if (const RoleFigures* figures = RoleFigures::of(m_shownRole))
        MySpineHelper::setWholeRoleSpine(m_shownRole, m_wholeRole, stand, figures->whole, m_roleTouched, 1);
}
