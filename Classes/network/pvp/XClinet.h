#pragma once

#include <functional>
#include <memory>

#include "network/pvp/Clinet_Connect.h"
#include "network/pvp/sMap.h"

class cClientRecv;
class ClinetSend;
class SendLogic;

/// The PvP link: a connection with a receive loop, a dispatch worker and a send worker. Replies reach the battle
/// controller on the main thread in the order of their arrival, and after them, once, the news that the link has ended.
/// Nothing of an earlier connection is delivered once the next is open. Its operations are for the main thread.
class XClinet : public Clinet_Connect {
public:
    /// The frames of this connection that the game has handed over, and those that it has been given.
    struct Traffic {
        int sent = 0;
        int delivered = 0;
    };

    XClinet();
    ~XClinet() override;

    /// Starts the three threads on the socket that was just opened.
    bool sBegin();
    /// Queues a packet; false once the link has been closed.
    bool Send(std::unique_ptr<sMap> packet);
    /// Ends the threads and releases the socket. What is still queued, in either direction, is dropped.
    void Close() override;

    /// From sBegin() until Close(), or until the main thread has heard that the link is lost.
    bool isOpen() const { return m_open; }
    Traffic getTraffic() const { return m_traffic; }

    /// Reads exactly `count` bytes.
    static bool Recv(int socket, unsigned char* buffer, int count);
    /// Reads a length field and gives the number of bytes that follow it; Levels::kMissing when the read fails or no
    /// frame can have that length.
    static int getLength(int socket);
    /// Reads one frame, less its length field, as it is on the wire.
    static bool getBuffer(int socket, PacketBytes& data);

private:
    bool SetMemcry(int socket) override;
    int LogicHandle(int, void*, int) override { return -1; }
    bool GetStreamTop(int socket) override { return socket > 0; }
    void UserDisconnect(int socket) override;
    /// From any of the link's threads.
    void handOver(std::function<void()> work);

    std::unique_ptr<ClinetSend> m_sender;
    std::unique_ptr<SendLogic> m_received;
    std::unique_ptr<cClientRecv> m_dispatcher;
    int m_receivedCount = 0;  ///< the receive loop's own
    /// Lives as long as this connection is the latest; what was handed over watches it.
    std::shared_ptr<bool> m_connection;
    Traffic m_traffic;
    bool m_open = false;
};
