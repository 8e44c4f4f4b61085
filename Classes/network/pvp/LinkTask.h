#pragma once

#include <atomic>
#include <chrono>
#include <thread>

#include "util/ThreadTask.h"

/// One of the three threads of the PvP link: a loop that runs until it is told to stop. Its owner calls Wait() after
/// Close(), and only then deletes it.
class LinkTask : public ThreadTask {
public:
    /// Asks the loop to end.
    virtual void Close() { m_stopped = true; }
    void Interrupt() override { m_stopped = true; }

protected:
    /// The pause of a loop that has found nothing to do.
    static void nap() { std::this_thread::sleep_for(std::chrono::microseconds(100)); }

    std::atomic<bool> m_stopped = false;
};
