#pragma once

/// Custom events of the buddy screens. None carries data.
namespace buddy_event {
/// Buddies may have arrived that the player has not looked at.
inline constexpr const char* kNewBuddySign = "Refresh_newBuddySign";
/// The fusion picker holds a new pair.
inline constexpr const char* kPairChosen = "Control_chooseBuddy";
/// The tutorial's buddy has been equipped, and the summon screen takes over again.
inline constexpr const char* kGuideBuddyEquipped = "GUIDEID8";
/// Has the summon screen show its tutorial step again.
inline constexpr const char* kGuideSummoned = "GUIDEID5";
}  // namespace buddy_event
