#pragma once

/// Custom events of the role, task and lottery screens. None carries data.
namespace reward_event {
/// Another role is in use.
inline constexpr const char* kWholeRole = "Refresh_wholeRole";
/// The role in use has another level, and so other bonuses.
inline constexpr const char* kPropertyExtra = "Refresh_propertyExtra";
/// A free draw of the lottery has been used.
inline constexpr const char* kLotteryMark = "Refresh_lotteryMark";
/// Has the task panel show the current task again.
inline constexpr const char* kTaskInfo = "Refresh_taskInfo";
}  // namespace reward_event
