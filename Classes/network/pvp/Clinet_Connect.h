#pragma once

#include <memory>
#include <string>

#include "network/pvp/LinkTask.h"
#include "util/QelSocket.h"

/// One TCP connection and the loop that reads it, on a thread of its own; a subclass says how a frame is read. In
/// server mode the loop first accepts its one peer. A subclass calls Close() in its destructor.
class Clinet_Connect : public LinkTask {
public:
    /// Connects to a dotted IPv4 address, and blocks meanwhile. The loop must not be running.
    bool InitClientSocket(const std::string& host, int port);
    /// Listens on `ip`, or on every address when it is null. The loop must not be running.
    bool InitSvrSocket(int port, int protocol, int type, const char* ip);
    /// Starts the loop's thread.
    bool begin() { return Begin() == 0; }
    /// Shuts the socket down and waits for the loop to end. The descriptor lives on until releaseSocket().
    void Close() override;
    void Interrupt() override;

    /// The connected descriptor; 0 when there is none.
    int GetSocket() const { return m_socket ? m_socket->Detach() : 0; }
    /// This end's address.
    bool GetNameIp(std::string& ip, int& port) const { return m_socket && m_socket->GetSockName(ip, port); }

protected:
    /// Reads one frame and deals with it; false ends the link.
    virtual bool SetMemcry(int socket) = 0;
    /// For a subclass that deals with a frame on the loop's own thread; the loop does not call it.
    virtual int LogicHandle(int socket, void* data, int length) = 0;
    /// Whether the next frame may be read.
    virtual bool GetStreamTop(int /*socket*/) { return true; }
    /// Called once, on the loop's thread, when the link has ended for whatever reason.
    virtual void UserDisconnect(int /*socket*/) {}
    /// Is told why a connection could not be made.
    virtual void GetMsg(const char* /*text*/) {}

    void releaseSocket() { m_socket.reset(); }

private:
    int Run() override;
    void makeSocket(bool serverMode);
    void setSockopt();

    std::unique_ptr<QelSocket> m_socket;
    bool m_serverMode = false;
};
