// The game's tutorial lets the player press one button at a time, so the account must always be able to do what the
// next step asks.
#pragma once

#include "server/model/Account.h"

namespace server {

/// Moves the stored step past the lessons that have been paid for or collected. The game stores its checkpoints only
/// afterwards and may have been closed in between; a lesson that is repeated uses up the coins and the levels, or asks
/// for a reward that is gone.
void passFinishedLessons(Account& account);

/// Gives the last power back while the tutorial lasts, which offers nothing to do but the next run.
void keepPowerForLessons(Account& account);

}  // namespace server
