#pragma once

#include "view/home/common/MyUIHelper.h"

/// What must follow every sale, fusion and summon that the server has agreed to, whether or not its screen is still
/// open: the buddies that were given up go, the lists are sorted, and the currency bar shows the new balance.
void applyBuddyTrade(const MyUIHelper::Buddies& givenUp);
