#pragma once

#include "engine/scene/Node.h"

// What a node keeps for each of its actions and schedules; private to the node's own source files.

namespace engine {

struct Node::RunningAction {
    ActionPtr action;
    int tag;
    uint64_t startedInStep;
    bool stopped = false;
};

struct Node::Timer {
    std::string key;
    float interval;
    std::function<void(float)> callback;
    int repeatsLeft;
    uint64_t startedInStep;
    bool ignoresTimeScale = false;
    double elapsed = 0;
    bool stopped = false;
};

}  // namespace engine
