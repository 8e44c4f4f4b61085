#pragma once

#include <array>
#include <string>

#include "engine/scene/Layer.h"

class GoalPanel;
class GoldNum;
class HPBar;
class MPBar;
struct HeroNtf;
namespace engine {
class DigitLabel;
class Label;
class SkeletonNode;
}  // namespace engine

/// The overlay of a run: score, coins, height, the two bars, the buddy cards, the goal, the friend or rival, prop
/// timers, tips and the ready-go countdown. It is built in code when it enters the battle scene. What is built depends
/// on the battle mode and on the run's cards, so any part may be null, and news for a missing part changes nothing.
class BattleUILayer : public engine::Layer {
public:
    enum CardColour : int { kRed = 1, kYellow = 2, kBlue = 3, kGreen = 4 };
    /// The name of the child that tells a stage's goals.
    static constexpr const char* kGoalTipName = "GameTip";

    static engine::RefPtr<BattleUILayer> create() { return engine::make<BattleUILayer>(); }
    bool init();
    /// The point at these percentages of the window's width and height.
    static engine::Vec2 getPositionFormScale(float x, float y);

    // Refresh and buttons: BattleUILayer.cpp

    /// The refresh of every frame; it allocates nothing.
    void sceneUpdate(float dt);
    void ntf(HeroNtf& notice);
    /// Shows the next friend to pass, in the endless climb. A negative score says that none is left.
    void refreshFriend(int score, const std::string& name);
    void setScore(const std::string& text);
    /// Counts down, then lets the scene run.
    void readyGo();
    void menuCallBackPause();
    void menuCallBackContinue();
    void menuCallBackGiveUp();

    // Buddy cards: BattleUILayerCards.cpp

    /// `name` is the buddy's number; 0 gives null.
    static engine::RefPtr<engine::Node> createCardIcon(int name, int colour, int stars);
    void cardSkillEffect(int cardId, bool on);
    void menuCallBackAttact();
    /// For the tutorial: lifts the attack button above its picture and shows the tap pointer on it.
    void pointAtRedCard();

    // The row of prop timers: BattleUILayerProps.cpp

    /// False when the prop is in the row already. A full row takes no more.
    bool propStart(int propId);
    void propSetTime(int propId, int framesLeft);
    void propOverTime(int propId);

    // What no run uses at present: BattleUILayerExtras.cpp

    void scoreCombo(bool show, int count);
    /// Adds percent to the bonus meter, apart from the controller's own count.
    void changeSlider(float amount);
    /// Adds a height to the same count and gives its whole points, or 0 when this earned none.
    int changeHeightBar(float height);
    /// Holds the run, with `node` as a hint, until the attack button is pressed.
    void SetGuideNode(engine::Node* node);
    PROPERTY(bool, GuideSpine);  ///< such a hint is up
    void menuCallBackLeading();
    /// Switches the outlines of the physics shapes off and on in turn.
    void menuCallBackRoleAttact();
    void loadUI() {}
    void updateEffectItem() {}
    void setGold(const std::string&) {}
    void openPriceLevel() {}
    void leadingPlayer(int, bool) {}
    void changeFriendScore(int) {}
    void changeHP(int) {}
    void handleTouchEvent(engine::Node*) {}

protected:
    void onEnter() override;
    void onExit() override;

private:
    /// A card that acts by itself: its icon, and the glow round it while its skill runs.
    struct SupportCard {
        engine::Node* icon = nullptr;
        engine::SkeletonNode* glow = nullptr;
    };

    // BattleUILayerBuild.cpp
    void buildStageGoal();
    engine::SkeletonNode* addHiddenSkeleton(const char* name, engine::Vec2 position);
    engine::Node* addButton(const char* name, engine::Node* normal, engine::Node* pressed,
                            void (BattleUILayer::*onTap)(), engine::Vec2 position, int z);
    void buildPauseButton();
    void buildScore();
    void buildBossPanel();
    void buildCombo();
    void buildBars();
    void buildSurpassPanel();
    void buildHeight();
    void buildHiddenButtons();
    void buildGold();
    void buildNextHpGauge();

    // BattleUILayerCards.cpp
    void buildSkillGlows();
    void buildAttackButton();
    void buildSupportCards();
    void addBlueCardBonus();
    void useRedCard();
    void spendRedCard();

    // BattleUILayerEvents.cpp
    void listenToEvents();
    void onRefreshAttack();
    void onAlertTip(const GoldNum& alert);
    void onBossCrazyStart();
    void onHpPedalProgress();

    void placeMetreSign();
    void onWorldNotice(const HeroNtf& notice);
    void hidePauseButtons();
    void dropGuideNode();
    /// True when that made whole points.
    bool accumulateBonus(float amount);

    engine::DigitLabel* m_scoreLabel = nullptr;
    engine::DigitLabel* m_goldLabel = nullptr;
    engine::DigitLabel* m_heightLabel = nullptr;
    engine::Node* m_metreSign = nullptr;
    GoalPanel* m_goalPanel = nullptr;

    engine::Node* m_surpassPanel = nullptr;
    engine::Label* m_friendName = nullptr;
    engine::DigitLabel* m_friendScore = nullptr;

    HPBar* m_bonusBar = nullptr;
    MPBar* m_hpBar = nullptr;
    engine::Node* m_nextHpGauge = nullptr;
    engine::Node* m_nextHpMarker = nullptr;

    engine::Node* m_attackButton = nullptr;
    engine::Node* m_attackPointer = nullptr;
    SupportCard m_yellowCard;
    SupportCard m_blueCard;
    SupportCard m_greenCard;

    engine::Node* m_bossPanel = nullptr;
    engine::DigitLabel* m_bossCountLabel = nullptr;
    int m_bossCrazyCount = 0;

    std::array<int, 4> m_propSlots{};  // prop ids; 0 is free

    engine::SkeletonNode* m_countdown = nullptr;
    bool m_ready = false;
    bool m_runPaused = false;  // from a pause until the countdown has ended

    engine::Node* m_continueButton = nullptr;
    engine::Node* m_giveUpButton = nullptr;
    engine::SkeletonNode* m_comboSkeleton = nullptr;
    engine::DigitLabel* m_comboLabel = nullptr;
    engine::WeakPtr<engine::Node> m_guideNode;
    float m_bonusFraction = 0;
    int m_bonusPoints = 0;
    bool m_outlinesNext = false;
};
