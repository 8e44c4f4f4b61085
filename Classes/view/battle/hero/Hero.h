#pragma once

#include <string_view>

#include "engine/physics/PhysicsBody.h"
#include "model/GameEnums.h"

namespace engine {
class SkeletonNode;
}

/// The characters' animations.
namespace heroanim {
inline constexpr char kClimb[] = "JumpClimb";
inline constexpr char kReady[] = "JumpReady";
inline constexpr char kUp[] = "JumpUp";
inline constexpr char kSuspend[] = "JumpSuspend";
inline constexpr char kDown[] = "JumpDown";
inline constexpr char kLand[] = "JumpLand";
inline constexpr char kAgain[] = "JumpAgain";
inline constexpr char kAgainSuspend[] = "JumpAgainSuspend";
inline constexpr char kDeath1[] = "JumpDeath1";
inline constexpr char kDeath2[] = "JumpDeath2";
}  // namespace heroanim

/// The effects around the hero.
namespace heroeffect {
inline constexpr char kFlight[] = "JumpFly";
inline constexpr char kShield[] = "Sheild";
inline constexpr char kMagnet[] = "Magnet";
inline constexpr char kInvincible[] = "Invincible";
inline constexpr char kSun[] = "Sun";
inline constexpr char kBlueSkill[] = "BlueSkill";
inline constexpr char kReverse[] = "Reverse";
inline constexpr char kFinFunnel[] = "FinFunnel";
}  // namespace heroeffect

/// The climbing character: its skeleton, the effects around it and its physics body. The jump states choose the
/// animation, and the hero tells them through BattleControl's flags when one is over.
class Hero : public engine::Node {
public:
    static constexpr engine::Size kBodySize{36, 70};

    /// What is shown in place of the character.
    enum Harm : int { kUnharmed = 0, kBurnt = 1, kElectrocuted = 2 };
    /// What the fin funnel does when it is shown.
    enum FunnelMove : int { kFunnelAppear = 1, kFunnelShoot = 2 };

    /// The character is that of BattleControl's HeroID, whatever `heroId` says. Null when its skeleton is missing.
    static engine::RefPtr<Hero> create(int heroId) { return engine::make<Hero>(heroId); }
    bool init(int heroId);

    PROPERTY(int, HeroId, role::kFirst);
    engine::PhysicsBody* getHeroBody() const { return engine::PhysicsBody::of(this); }

    /// Plays `animation`, looping when `loop` is above 0; a `harm` other than kUnharmed is shown instead of it.
    void setJumpState(std::string_view animation, float loop, float unused, float harm);
    void playOnce(std::string_view animation) { setJumpState(animation, 0, 0, kUnharmed); }
    void playLooping(std::string_view animation) { setJumpState(animation, 1, 0, kUnharmed); }

    /// Hides `effect` when `show` is negative and shows it otherwise. `look` picks the flight's look, 1 to 3.
    void setBgState(std::string_view effect, float look, float show, float funnelMove);
    void showEffect(std::string_view effect, int look = 0) { setBgState(effect, static_cast<float>(look), 1, 0); }
    void hideEffect(std::string_view effect) { setBgState(effect, 0, -1, 0); }
    void setEffectShown(std::string_view effect, bool shown) { setBgState(effect, 0, shown ? 1 : -1, 0); }
    bool isEffectShown(std::string_view effect) const;

    /// Resizes the character and gives it a new body of that size, which starts upwards with gravity on.
    void setHeroScale(float scale);
    /// Mirrors the hero so that it faces right or left.
    void face(bool right);

    void heroBlink();
    /// Turning it on makes the hero blink once.
    void setHeroHide(bool hide);
    bool getHeroHide() const { return m_hitBlink; }
    void setPedalComboState(std::string_view, float, float, float) {}

private:
    bool spineInit();
    engine::SkeletonNode* addEffect(const char* skeleton);
    engine::SkeletonNode* findEffect(std::string_view effect) const;
    void attachBody(float scale);
    void setFinFunnel(float show, float move);
    void onAnimationComplete(std::string_view animation);

    engine::SkeletonNode* m_character = nullptr;
    engine::SkeletonNode* m_flight = nullptr;
    engine::SkeletonNode* m_magnet = nullptr;
    engine::SkeletonNode* m_shield = nullptr;
    engine::SkeletonNode* m_invincibility = nullptr;
    engine::SkeletonNode* m_blueSkill = nullptr;
    engine::SkeletonNode* m_burn = nullptr;
    engine::SkeletonNode* m_electrocution = nullptr;
    engine::SkeletonNode* m_sun = nullptr;
    engine::SkeletonNode* m_finFunnel = nullptr;
    engine::SkeletonNode* m_finFunnelShot = nullptr;
    engine::SkeletonNode* m_reverse = nullptr;
    bool m_hitBlink = false;
};
