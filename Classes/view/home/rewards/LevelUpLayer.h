#pragma once

#include <array>
#include <string>

#include "model/GameEnums.h"
#include "view/home/common/ScreenLayer.h"

namespace engine {
class SkeletonNode;
}

/// The role screen: it shows one of the four roles with its attributes, and buys it, upgrades it or puts it in use.
/// Purchases and upgrades count once the server has agreed. The role put in use is the screen's own business until it
/// closes; only then do the player model and the server learn of it.
class LevelUpLayer : public ScreenLayer {
public:
    /// The roles in the order of their heads.
    static constexpr std::array<int, role::kCount> kHeadOrder{role::kFirst, role::kSecond, role::kFourth, role::kThird};

    static engine::RefPtr<LevelUpLayer> create() { return engine::make<LevelUpLayer>(); }
    bool init();

    /// role::kNotOwned for a role that is unlocked but not bought, 0 for one that the role list does not have.
    static int getLevelByRoleId(int roleId);
    /// The position of the role's head; 0 for a role without one.
    static int getRoleIndex(int roleId);
    void chooseRole(int roleId);

protected:
    void onEnter() override;

private:
    struct Price {
        int currency = 0;
        int amount = 0;
    };

    bool loadUI();
    void initData();
    void setGuide();
    void buildView();
    void initState();
    void loadSpine();
    void loadParticle();
    void showSpine();

    void refreshLayer();
    void refreshAttributes();
    void refreshAttributeInfo(const std::string& name, engine::Widget* panel);
    void refreshRolePal();
    void refreshRoleBtn();
    void refreshUpgradePanel();
    void refreshBuyPanel();
    void refreshUnlockCondition();
    void refreshWholeRole();
    void refreshRoleBuy();
    void refreshUpgrade();

    void touchEventRoleImg(int roleId);
    void chooseNeighbour(int step);
    void useShownRole();
    void buy();
    void onBought(int roleId);
    void upgrade();
    void onUpgraded(int roleId);
    void advanceGuide();
    void showItemInfo(int entry);
    void showSkillTipLayer();
    void leave();

    bool isOwned() const { return m_shownLevel >= 1; }

    int m_shownRole = 0;
    int m_shownLevel = 0;
    int m_roleInUse = 0;
    int m_roleAtOpen = 0;
    Price m_upgradePrice;
    Price m_buyPrice;
    std::array<engine::Widget*, role::kCount> m_heads{};
    engine::SkeletonNode* m_wholeRole = nullptr;
    bool m_roleTouched = false;
    engine::SkeletonNode* m_levelUpEffect = nullptr;
};
