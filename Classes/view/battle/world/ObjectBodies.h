#pragma once

#include "engine/physics/PhysicsBody.h"

/// The physics bodies of the objects in a ladder set. All are hollow boxes that only report contacts.
namespace objectbody {

/// Gives `object` the body that its tag calls for. It must be anchored at its middle.
void attach(engine::Node* object);
/// A body that the hero and card attacks pick up.
engine::RefPtr<engine::PhysicsBody> forProp(engine::Size size);
/// Does nothing to a node without a body.
void setEnabled(const engine::Node* node, bool enabled);

}  // namespace objectbody
