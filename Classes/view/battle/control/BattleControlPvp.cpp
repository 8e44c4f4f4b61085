// STANDIN: only what the run's own rules call. The PvP link is not here yet.

#include "view/battle/control/BattleControl.h"

bool BattleControl::pvpDie() { return false; }

bool BattleControl::stopPvp() {
    setIsPvpRunning(false);
    return true;
}
