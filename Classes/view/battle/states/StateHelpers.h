#pragma once

#include "view/battle/BattleScene.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/hero/Hero.h"
#include "view/battle/states/StateMachineControlLayer.h"

/// What the states of several machines do alike.
namespace states {

void pullDown(BattleScene* scene);
void cancelGravity(BattleScene* scene);
/// Turns the world's gravity, or the hero's feet, to the wall that IsNinjaLeftSide names.
void pullToWall(BattleScene* scene);
void turnToWall(Hero* hero);

/// Lets the next jump be a plain one again.
void restoreJumpSpeed();
bool isHeroDying();

enum class Cry { kDeath, kReward };
/// Plays one of the character's two voices for the occasion.
void playVoice(Cry cry);

}  // namespace states
