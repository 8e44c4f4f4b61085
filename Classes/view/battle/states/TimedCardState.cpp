/*
 * Counts a timed card state down by one in each update, through the getter and setter that its
 * counter names.
 */
#include "view/battle/states/TimedCardState.h"

#include "view/battle/control/BattleControl.h"

void TimedCardState::execute(BattleScene*) {
    const int left = (battle().*m_counter.get)();
    // Set to 3, the counter goes 3, 2, 1: two updates sustain and the third finishes.
    if (left <= 1) return finish();
    lastFor(left - 1);
    sustain();
}

int TimedCardState::exactFrames(const char* colour) {
    return toFrames(battle().getCardValue(colour, card::kTime));
}

int TimedCardState::wholeSecondFrames(const char* colour) {
    return static_cast<int>(battle().getCardValue(colour, card::kTime)) * kFramesPerSecond;
}

void TimedCardState::lastFor(int frames) const {
    (battle().*m_counter.set)(frames);
}
