#pragma once

#include <functional>

namespace engine {

/// Hands work from other threads to the main thread, which runs it in order at the start of its next step.
class MainThread {
public:
    /// Any thread. The closure must not hold a RefPtr or WeakPtr made on another thread.
    static void post(std::function<void()> work);
    /// Runs what was posted before this call; true when there was any.
    static bool runPending();
    static void discardPending();
};

}  // namespace engine
