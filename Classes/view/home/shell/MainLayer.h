#pragma once

#include <array>

#include "view/home/common/ScreenLayer.h"

namespace engine {
class SkeletonNode;
}

/// The main menu, at the bottom of the home scene. It shows the player's role, buddies and attributes, has a button
/// for every feature, and keeps its labels and badges current by listening to events. Its start button opens the mode
/// choice, which is in MainLayerModes.cpp with the menu's tutorial steps.
class MainLayer : public ScreenLayer {
public:
    static engine::RefPtr<MainLayer> create() { return engine::make<MainLayer>(); }
    bool init();

    /// Applies the player's music and sound switches.
    static void initSetting();
    /// Shows the tutorial's step, when one of the menu's is due.
    void setGuide();

    void refreshBuddyImg();
    void refreshRoleInfo();
    void refreshProperty();
    void refreshAttribute();
    void refreshMailCount();
    void refreshRewardCount();
    void refreshApplyCount();
    void refreshTaskState();
    void refreshLotteryMark();

protected:
    void onEnter() override;

private:
    static constexpr int kModeCount = 3;

    bool loadUI();
    void wireFeatureButtons();
    void initEventListener();
    void loadSpine();
    void loadParticle();
    void greetReturningPlayer();
    void openMail();
    void openNotices();
    void onTouchEventAttributeImg();
    void onTouchEventHeadImg();

    // The mode choice
    void initData();
    void wireModeChoice();
    void lockEndlessMode();
    void openModeChoice();
    void loadSpineChooseMode();
    void onTouchEventChooseModeImg(int mode);
    void enterMode(int mode);

    // The tutorial
    static void resumeTutorial();
    void showWelcome();

    engine::SkeletonNode* m_wholeRole = nullptr;
    bool m_roleTouched = false;
    std::array<engine::SkeletonNode*, kModeCount> m_modeSkeletons{};
    /// False from the pick of a mode until its screen opens.
    bool m_modeChoiceArmed = true;
};
