/*
 * Opens a socket as a client or as a listener, then reads frames from it in a loop on the object's
 * own thread. Both ways of opening start from makeSocket, so the object can be used again after
 * Close.
 */
#include "network/pvp/Clinet_Connect.h"

#include <utility>

#include "engine/core/Log.h"

namespace {

constexpr int kBacklog = 5;
constexpr int kBufferSize = 32768;

}  // namespace

void Clinet_Connect::makeSocket(bool serverMode) {
    if (m_socket) m_socket->Close();
    m_socket = std::make_unique<QelSocket>();
    m_serverMode = serverMode;
    // An earlier Close left this true, and the next loop would end at once.
    m_stopped = false;
}

bool Clinet_Connect::InitClientSocket(const std::string& host, int port) {
    makeSocket(false);
    if (!m_socket->CreateSocket(port) || !m_socket->Connect(host.c_str(), port)) {
        GetMsg("Connect server address (port) is not correct. Connect to the server failed, please test..");
        return false;
    }
    setSockopt();
    return true;
}

bool Clinet_Connect::InitSvrSocket(int port, int protocol, int type, const char* ip) {
    makeSocket(true);
    if (!m_socket->CreateSocket(port, protocol, type, ip) || !m_socket->Bind() || !m_socket->Listen(kBacklog)) {
        return false;
    }
    setSockopt();
    return true;
}

void Clinet_Connect::setSockopt() {
    // The last two leave both buffers at the system's minimum.
    constexpr std::pair<int, int> kOptions[] = {
        {SO_REUSEADDR, 1}, {SO_RCVBUF, kBufferSize}, {SO_SNDBUF, kBufferSize}, {SO_SNDBUF, 0}, {SO_RCVBUF, 0}};
    for (const auto& [option, value] : kOptions) m_socket->SetSockOption(option, &value, sizeof value);
    const linger off{};
    m_socket->SetSockOption(SO_LINGER, &off, sizeof off);
}

int Clinet_Connect::Run() {
    // Only server mode has to accept a peer first. A failed accept skips the loop but still
    // reaches UserDisconnect.
    const bool connected = !m_serverMode || m_socket->Accept(m_socket.get());
    const int socket = GetSocket();
    while (connected && !m_stopped) {
        if (!GetStreamTop(socket)) {
            engine::log("Get the data header is not correct, the link that were forcibly closed...\r");
            break;
        }
        if (!SetMemcry(socket)) break;
    }
    // Comes before Interrupt, since an override may watch m_stopped to tell a link that ended by
    // itself from one that is being closed.
    UserDisconnect(socket);
    Interrupt();
    return 0;
}

void Clinet_Connect::Interrupt() {
    m_stopped = true;
    if (m_socket) m_socket->Close();
}

void Clinet_Connect::Close() {
    // Stops the loop before waiting for it; in the other order the wait could last as long as the
    // peer stays connected.
    Interrupt();
    Wait();
}
