#pragma once

/// Custom events that tell the screens of a change in the player model. None carries data.
namespace player_event {
inline constexpr const char* kMailCount = "Refresh_mailCount";
inline constexpr const char* kRewardCount = "Refresh_rewardCount";
inline constexpr const char* kApplyCount = "Refresh_applyCount";
inline constexpr const char* kTaskCount = "Refresh_taskCount";
inline constexpr const char* kRoleList = "Refresh_roleList";
inline constexpr const char* kGuide = "Refresh_guide";
inline constexpr const char* kAttribute = "Refresh_attribute";
inline constexpr const char* kUnlockNormalMode = "State_unlockNormalMode";
inline constexpr const char* kEquipBuddy = "Refresh_equipBuddy";
}  // namespace player_event
