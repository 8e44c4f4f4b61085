#pragma once

#include <functional>
#include <vector>

#include "tools/play/autoplay/Lookout.h"

namespace play {

/// A stretch through the air. The player cannot change how it rises and falls, only where it goes sideways.
/// Distances are in screen pixels and times in frames.
struct Arc {
    /// When it begins, counted from now.
    int start = 0;
    /// How long the hero stands before he takes off, and for how much of that he cannot be steered.
    int standing = 0;
    int unsteered = 0;
    float y = 0;
    float speed = 0;
    float gravity = 0;
    /// A wind's sideways speed and acceleration.
    float drift = 0;
    float wind = 0;
    /// How far the screen has scrolled by its start.
    float scrolled = 0;
    bool invincible = false;

    /// How far the wind carries the hero in its first frames.
    float blownIn(int frames) const {
        const float time = static_cast<float>(frames);
        return (drift + wind * time / 2) * time;
    }
};

/// What touching a thing is worth, in pixels of height.
using Worth = std::function<float(const Sighting&)>;

/// Finds the best way to steer through `arc` and the hop after it, weighing height, pickups and harm, at no more than
/// kSteeringSpeed. Gives the x at which the hero should be `frames` from now.
float planRoute(const std::vector<Sighting>& sightings, const Worth& worth, const Arc& arc, float x, int frames);

/// Pixels a frame: what a player gets from the arrow keys.
constexpr float kSteeringSpeed = 10;

}  // namespace play
