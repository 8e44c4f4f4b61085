/*
 * Runs the timed props one frame at a time. Each step lowers a time kept in the shared
 * BattleControl, clears the prop's flag once that time falls below zero, and returns the value for
 * a HeroNtf that goes out every frame, even when no prop is on.
 */
#include "view/battle/states/PropStates.h"

#include "view/battle/states/StateHelpers.h"

namespace {

// Each of these counts one prop down if it is on, and gives the time to report for it.

int stepCardForbid(BattleControl& control) {
    // A prop that is off reports 0, but the step that ends one reports -1: from a time of 2 the
    // steps give 1, 0 and -1.
    if (!control.getPropCardForbid()) return 0;
    const int left = control.getPropForbidTime() - 1;
    control.setPropForbidTime(left);
    control.setPropCardForbid(left >= 0);
    return left;
}

int stepReverse(BattleControl& control, Hero& hero) {
    if (!control.getPropDirectReverse()) return 0;
    const int left = control.getPropReDirectTime() - 1;
    control.setPropReDirectTime(left);
    control.setPropDirectReverse(left >= 0);
    control.setReDirectEnbale(left >= 0);
    hero.setEffectShown(heroeffect::kReverse, left >= 0);
    return left;
}

int stepShield(BattleControl& control) {
    if (!control.getPropShield()) return 0;
    // A super shield takes nothing off, so the time stands still while it lasts.
    const int left = control.getPropShieldTime() - (control.getPropSuperShield() ? 0 : 1);
    control.setPropShieldTime(left);
    control.setPropShield(left >= 0);
    return left;
}

int stepMagnet(BattleControl& control) {
    if (!control.getPropMagnet()) return 0;
    const int left = control.getPropMagnetTime() - 1;
    control.setPropMagnetTime(left);
    control.setPropMagnet(left >= 0);
    return left;
}

}  // namespace

void PropRunningState::execute(BattleScene* scene) {
    BattleControl& control = battle();
    Hero& hero = *scene->getHero();
    HeroNtf times{.type = HeroNtf::kWorld,
                  .forbidTime = stepCardForbid(control),
                  .reverseTime = stepReverse(control, hero),
                  .shieldTime = stepShield(control),
                  .magnetTime = stepMagnet(control)};
    // Set after the steps, so the effect goes in the same frame as the flag.
    hero.setEffectShown(heroeffect::kShield, control.getPropShield());
    hero.setEffectShown(heroeffect::kMagnet, control.getPropMagnet());
    scene->ntf(times);
}
