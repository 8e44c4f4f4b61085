#pragma once

#include "network/pvp/LinkTask.h"
#include "network/pvp/SendLogic.h"

/// A worker that drains one queue of packets, which must outlive it.
class ClinetLogic : public LinkTask {
public:
    explicit ClinetLogic(SendLogic& queue) : m_queue(queue) {}

    int Run() override;
    /// How many packets it has dealt with. Any thread may ask.
    int getFinishedCount() const { return m_finished; }

protected:
    virtual void Logic(sMap& packet) = 0;

private:
    SendLogic& m_queue;
    std::atomic<int> m_finished = 0;
};
