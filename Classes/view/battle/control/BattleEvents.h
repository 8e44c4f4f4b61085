#pragma once

/// The custom events of a run. Only kAlert carries data.
namespace battleevent {

// To the HUD.
inline constexpr char kAlert[] = "EVENT_ALERT";  ///< carries a GoldNum: the tip's id and how long to show it
inline constexpr char kHpPedal[] = "EVENT_HP_PEDAL";
inline constexpr char kRefreshAttack[] = "EVENT_REFRESH_ATTACK";
inline constexpr char kRedCardOn[] = "EVENT_CARD_1_ON";
inline constexpr char kRedCardOff[] = "EVENT_CARD_1_OFF";
inline constexpr char kYellowCardOff[] = "EVENT_CARD_2";
inline constexpr char kBlueCardOff[] = "EVENT_CARD_3";
inline constexpr char kFriendCardOff[] = "EVENT_CARD_4";
inline constexpr char kBossStart[] = "EVENT_BOSS_START";
inline constexpr char kBossStop[] = "EVENT_BOSS_STOP";
inline constexpr char kGoalReached[] = "EVENT_OK";
inline constexpr char kEnterBackground[] = "EVENT_ENTER_BACKGROUND";
inline constexpr char kResume[] = "EVENT_RESUME";

// From the HUD and the pause dialog.
inline constexpr char kGuideSkillUsed[] = "GUIDEGAMESKILLLAYER";
inline constexpr char kResetMode[] = "EVENT_RESET_MODE";  ///< the way of steering has changed

// To the ladders, the scenery and the missile layer.
inline constexpr char kFireBall[] = "EVENT_FIRE_BALL";
inline constexpr char kSun[] = "EVENT_SUN";
inline constexpr char kSword[] = "EVENT_SWORD";
inline constexpr char kBigGun[] = "EVENT_BIG_GUN";
inline constexpr char kBigMagnet[] = "EVENT_BIG_MAGNET";
inline constexpr char kCardClick[] = "EVENT_CARD_CLICK";  ///< the wall mode's tap hint may go
inline constexpr char kCardArrow[] = "EVENT_CARD_ARROW";  ///< the missile mode's swipe hint may go
inline constexpr char kShake[] = "EVENT_SHAKE";
inline constexpr char kShake2[] = "EVENT_SHAKE_2";
inline constexpr char kBgRefresh[] = "EVENT_BG_REFRESH";
inline constexpr char kBulletTimeCombo[] = "EVENT_BULLET_TIME_COMBO";

// From the hero, when one of its animations is over.
inline constexpr char kJumpReadyOver[] = "event_jump_ready_over";
inline constexpr char kJumpAgainOver[] = "event_jump_again1_over";
inline constexpr char kJumpDeathOver[] = "event_jump_death1_over";
inline constexpr char kJumpLandOver[] = "event_jump_land_over";

// To the hero layer.
inline constexpr char kRewardLevelsEnd[] = "event_reward_levels_end";
inline constexpr char kVortexTouched[] = "event_vortex_touched";

}  // namespace battleevent
