#pragma once

#include "engine/scene/Node.h"

/// A node for a shot with behaviour of its own. Today's missiles have none, and are plain skeleton nodes.
class Bullet : public engine::Node {
public:
    static engine::RefPtr<Bullet> create() { return engine::make<Bullet>(); }
};
