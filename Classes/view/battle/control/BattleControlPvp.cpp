// STANDIN: only what the run's own rules call; the messages of the match are not here yet.

#include "engine/scene/Director.h"
#include "network/pvp/SrvGame.h"
#include "network/pvp/XClinet.h"
#include "view/battle/control/BattleControl.h"

namespace {

/// Leaves the last message time to go out.
constexpr float kCloseLinkDelay = 0.5f;

}  // namespace

bool BattleControl::pvpDie() {
    return false;
}

bool BattleControl::stopPvp() {
    setIsPvpRunning(false);
    engine::runningScene()->after(kCloseLinkDelay, [] {
        if (XClinet* link = SrvGame::getInstance()->getClinetHand()) link->Close();
    });
    return true;
}
