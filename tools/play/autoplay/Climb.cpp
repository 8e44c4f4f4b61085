/*
 * Runs the autoplayer inside a Playground: it waits for a battle, then lets the player act before
 * each step until the time or the run ends.
 */
#include "tools/play/autoplay/Climb.h"

#include "tools/play/Playground.h"
#include "view/battle/BattleScene.h"
#include "view/battle/control/BattleControl.h"

namespace play {

void climb(Playground& game, float seconds, Autoplayer::Skill skill) {
    game.waitUntil([] { return BattleScene::running() != nullptr; }, "a run to begin");
    Autoplayer player(skill);
    for (int frame = 0; frame < toFrames(seconds) && Autoplayer::canPlay(); ++frame) {
        player.act();
        game.step();
    }
}

}  // namespace play
