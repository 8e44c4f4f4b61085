#pragma once

#include "network/pvp/LinkTask.h"
#include "network/pvp/SendLogic.h"

/// The send worker of the PvP link: writes its queue's packets in order, so that the game never waits for the socket.
/// What is still queued when it ends is never sent.
class ClinetSend : public LinkTask {
public:
    explicit ClinetSend(int socket) : m_socket(socket) {}

    /// Makes the queue and starts the thread.
    bool begin();
    /// False before begin(), and for a null packet.
    bool insert(std::unique_ptr<sMap> packet);
    int Run() override;

private:
    int m_socket;
    std::unique_ptr<SendLogic> m_queue;
};
