#include "tools/play/autoplay/Climb.h"

#include "tools/play/Playground.h"
#include "tools/play/autoplay/Autoplayer.h"
#include "view/battle/BattleScene.h"
#include "view/battle/control/BattleControl.h"

namespace play {

void climb(Playground& game, float seconds) {
    game.waitUntil([] { return BattleScene::running() != nullptr; }, "a run to begin");
    if (!battle().getGravityControl()) throw Failure("the autoplayer needs the tilt control");
    Autoplayer player;
    for (int frame = 0; frame < toFrames(seconds) && Autoplayer::canPlay(); ++frame) {
        player.act();
        game.step();
    }
}

}  // namespace play
