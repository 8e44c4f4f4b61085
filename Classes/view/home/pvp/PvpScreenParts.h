#pragma once

namespace engine {
class Widget;
}

/// What the screens before and after a race have in common.
namespace pvpscreen {

/// Adds the drifting sparkles behind a screen.
void addSparkles(engine::Widget* backdrop);
/// Fills the three labels of minutes, seconds and sixtieths.
void showRaceTime(engine::Widget* layout);

// These fill a racer's panel: head and name, or those with score and height.
void showOwnResult(engine::Widget* panel);
void showRival(engine::Widget* panel);
void showRivalResult(engine::Widget* panel);
/// Leaves the upper panel the winner's mark and the lower one the loser's.
void markPlaces(engine::Widget* layout);

/// Asks for the mail a moment from now, since a prize comes that way.
void fetchMailSoon();

}  // namespace pvpscreen
