#pragma once

#include <deque>
#include <random>

namespace play {

/// The arrow keys under a person's fingers. A key is held fully or not at all, for a time that is only roughly the one
/// intended, and what is decided now reaches the keys a reaction time later.
class HumanKeys {
public:
    static constexpr int kReactionFrames = 15;
    /// The usual time between two decisions.
    static constexpr int kBeatFrames = 6;

    explicit HumanKeys(unsigned seed) : m_chance(seed) {}

    bool wantsDecision() const { return std::ssize(m_decided) <= kReactionFrames; }
    /// How far the keys that are decided already will yet carry the hero, in frames of full tilt.
    float travelToCome() const;
    /// Chooses the next beat's key, for a hero who should go that many pixels further to the right.
    void decide(float distance);
    /// Tilts the device for the next step.
    void press();

private:
    /// From -`most` to `most`.
    int slip(int most);

    std::deque<int> m_decided = std::deque<int>(kReactionFrames);
    std::minstd_rand m_chance;
};

}  // namespace play
