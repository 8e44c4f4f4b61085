#pragma once

#include "view/battle/control/RunProperties.h"
#include "view/battle/states/BattleState.h"

/// A yellow or blue card state that lasts a number of frames, counted down in one of the controller's properties.
class TimedCardState : public BattleState {
public:
    struct Counter {
        int (CardProperties::*get)() const;
        void (CardProperties::*set)(int);
    };

    /// The card's "time" in frames, with and without the fraction of a second.
    static int exactFrames(const char* colour);
    static int wholeSecondFrames(const char* colour);

    explicit TimedCardState(Counter counter) : m_counter(counter) {}

    void execute(BattleScene* scene) override;

protected:
    void lastFor(int frames) const;
    /// Runs in every frame but the last.
    virtual void sustain() {}
    /// Returns the machine to its normal state.
    virtual void finish() = 0;

private:
    const Counter m_counter;
};

/// The counters that the timed card states use.
namespace cardcounter {
inline constexpr TimedCardState::Counter kSprite{&CardProperties::getSpriteCounter, &CardProperties::setSpriteCounter};
inline constexpr TimedCardState::Counter kSpriteMagnet{&CardProperties::getYellowSpriteMagnetCounter,
                                                       &CardProperties::setYellowSpriteMagnetCounter};
inline constexpr TimedCardState::Counter kYellow{&CardProperties::getYellowCardCounter,
                                                 &CardProperties::setYellowCardCounter};
inline constexpr TimedCardState::Counter kBlue{&CardProperties::getBlueCardCounter,
                                               &CardProperties::setBlueCardCounter};
inline constexpr TimedCardState::Counter kFalldown{&CardProperties::getFalldownCounter,
                                                   &CardProperties::setFalldownCounter};
inline constexpr TimedCardState::Counter kGold{&CardProperties::getBlueGoldCounter,
                                               &CardProperties::setBlueGoldCounter};
inline constexpr TimedCardState::Counter kShieldUp{&CardProperties::getBlueShielUpCounter,
                                                   &CardProperties::setBlueShielUpCounter};
inline constexpr TimedCardState::Counter kBlue09{&CardProperties::getBlue09Counter, &CardProperties::setBlue09Counter};
inline constexpr TimedCardState::Counter kBlue27{&CardProperties::getBlue27Counter, &CardProperties::setBlue27Counter};
inline constexpr TimedCardState::Counter kBlue33{&CardProperties::getBlue33Counter, &CardProperties::setBlue33Counter};
}  // namespace cardcounter
