#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// The one finger, in window coordinates.
struct Touch {
    Vec2 location;
    Vec2 previous;

    Vec2 delta() const { return location - previous; }
};

/// What happens to a touch, in the order that it happens: one kBegan, any number of kMoved, then kEnded or kCancelled.
enum class TouchEvent { kBegan, kMoved, kEnded, kCancelled };

/// How a node takes part in touches. Touches go to visible, unpaused nodes, topmost first.
enum class TouchMode {
    kOff,
    kSwallow,   ///< a touch that it claims goes no further
    kShare,     ///< a touch that it claims is still offered to the nodes below
    kLeftover,  ///< is offered only what no node swallowed, whatever the order
};

/// The keys that edit text.
enum class EditKey { kBackspace, kEnter, kTab };

}  // namespace engine
