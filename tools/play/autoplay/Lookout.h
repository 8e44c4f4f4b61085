#pragma once

#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/scene/Node.h"

class BattleScene;

namespace play {

/// Something on the screen that matters to the hero, and what can be told of its future from having watched it.
/// Places are in screen pixels, times in frames from now.
struct Sighting {
    static constexpr float kFar = std::numeric_limits<float>::infinity();

    int tag = 0;
    engine::Vec2 centre{};
    engine::Size size;
    engine::Vec2 velocity{};
    /// Where it has been seen to turn round.
    engine::Vec2 lowest{-kFar, -kFar};
    engine::Vec2 highest{kFar, kFar};
    /// False for the boss and what it fires from the screen's edges.
    bool scrolls = true;
    /// A rock or a laser that has been announced and has not come yet.
    bool announced = false;
    int framesInView = 0;
    /// For a ladder that comes and goes: its rhythm, and how long ago it last came.
    int framesThere = 0;
    int framesGone = 0;
    int phase = 0;

    engine::Vec2 centreAt(int frame) const;
    bool isThereAt(int frame) const {
        return framesGone == 0 || (phase + frame) % (framesThere + framesGone) < framesThere;
    }
};

/// Whether the thing with that tag is a monster that dies under the hero's feet.
bool isStompable(int t);

/// The autoplayer's eyes. It watches the battle every frame, as speeds and rhythms show only over time, and reports
/// what is on the screen. It changes nothing.
class Lookout {
public:
    void watch(const BattleScene& scene);
    const std::vector<Sighting>& getSightings() const { return m_sightings; }

private:
    struct Track {
        engine::RefPtr<engine::Node> node;  // held, so that no other node takes its address
        Sighting seen;                      // in the coordinates of the node's parent
        bool wasSolid = false;
        bool hasBeenSolid = false;
        int lastFrame = 0;
    };

    void watchChildren(const engine::Node* parent, bool scrolls);
    Track& follow(engine::Node* node);

    std::unordered_map<const engine::Node*, Track> m_tracks;
    std::vector<Sighting> m_sightings;
    int m_frame = 0;
};

}  // namespace play
