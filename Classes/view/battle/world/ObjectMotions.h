#pragma once

#include "engine/scene/Node.h"

/// How the objects of a ladder set move and blink.
namespace objectmotion {

/// Starts the endless motion, if any, that the tag of `object` calls for. It runs on `carrier`: the object itself, or
/// the holder around it. The set must still be at x 0.
void start(engine::Node* carrier, engine::Node* object);
/// A ladder gives way a little under the hero.
void dip(engine::Node* ladder);
/// Sends a random ladder sideways, if it is on screen. Any other object stays where it is.
void shuffle(engine::Node* object);

}  // namespace objectmotion
