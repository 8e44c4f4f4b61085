/*
 * Sets the world's gravity, the hero's rotation and the jump speed from values in BattleControl
 * and BattleData, and answers for the jump machine whether the hero is dying.
 */
#include "view/battle/states/StateHelpers.h"

#include "model/BattleData.h"
#include "util/Function.h"
#include "util/GameSound.h"
#include "view/battle/states/JumpStates.h"

namespace states {

void pullDown(BattleScene* scene) {
    scene->getPhysicsWorld().setGravity({0, battle().getGravity()});
}

void cancelGravity(BattleScene* scene) {
    scene->getPhysicsWorld().setGravity({0, 0});
}

void pullToWall(BattleScene* scene) {
    // The value that pulls down along y pulls left along x, so the right wall needs its opposite:
    // -900 would become 900.
    const float leftwards = battle().getGravity();
    scene->getPhysicsWorld().setGravity({battle().getIsNinjaLeftSide() ? leftwards : -leftwards, 0});
}

void turnToWall(Hero* hero) {
    hero->setRotation(battle().getIsNinjaLeftSide() ? 90 : -90);
}

void restoreJumpSpeed() {
    battle().setHeroJumpUpSpeed(BattleData::getInstance()->getJumpUpSpeed());
}

bool isHeroDying() {
    // The sprint of JumpFlyDeathState does not count as dying.
    return fsm::jump().isIn<JumpDeath1State, JumpDeath2State>();
}

void playVoice(Cry cry) {
    const bool second = Function::draw(5) < 3;  // three times in five
    const sound::RoleVoices* voices = GameSound::voicesOf(battle().getHeroID());
    // A hero without voices stays silent.
    if (!voices) return;
    if (cry == Cry::kDeath) {
        GameSound::playEffectMusic(second ? voices->death2 : voices->death1);
    } else {
        GameSound::playEffectMusic(second ? voices->reward2 : voices->reward1);
    }
}

}  // namespace states
