#pragma once

#include "tools/play/autoplay/Autoplayer.h"

namespace play {

class Playground;

/// Waits for a run and lets the autoplayer play it for that much game time. It ends early with the run, and when the
/// run waits for an answer to a tutorial picture or to the offer of a revive.
void climb(Playground& game, float seconds, Autoplayer::Skill skill = Autoplayer::Skill::kExpert);

}  // namespace play
