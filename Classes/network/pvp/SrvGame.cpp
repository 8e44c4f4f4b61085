/*
 * Keeps a single link object and reopens it for each connect. Both ways of connecting close the
 * old link through closedClient, open a socket on it, and leave it to start to run the threads or
 * report the failure.
 */
#include "network/pvp/SrvGame.h"

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "network/pvp/XClinet.h"

namespace {

SrvGame::Address& serverAddress() {
    static SrvGame::Address address{settings::kPvpAddress, settings::kPvpPort};
    return address;
}

}  // namespace

SrvGame::SrvGame() = default;
SrvGame::~SrvGame() = default;

void SrvGame::setServerAddress(const std::string& ip, int port) {
    serverAddress() = {ip, port};
}

// The development address ignores whatever setServerAddress has stored, though both defaults share
// one port.
SrvGame::Address SrvGame::getServerAddress(bool development) {
    return development ? Address{settings::kPvpDevelopmentAddress, settings::kPvpPort} : serverAddress();
}

XClinet* SrvGame::CreateCilent(const std::string& host, int port) {
    return start(closedClient().InitClientSocket(host, port));
}

XClinet* SrvGame::CreateSvr(int port, int protocol, int type, const char* ip) {
    return start(closedClient().InitSvrSocket(port, protocol, type, ip));
}

XClinet& SrvGame::closedClient() {
    if (!m_client) m_client = std::make_unique<XClinet>();
    // The old threads must have ended before the Init calls replace the socket they use.
    m_client->Close();
    return *m_client;
}

XClinet* SrvGame::start(bool hasSocket) {
    // A socket that failed to open and threads that failed to start end in the same message box
    // and null.
    if (hasSocket && m_client->sBegin()) return m_client.get();
    engine::showMessageBox("The race server cannot be reached.");
    return nullptr;
}

bool SrvGame::isLinkOpen() const {
    return m_client && m_client->isOpen();
}

bool SrvGame::GetPeerName(std::string& ip, int& port) const {
    return m_client && m_client->GetNameIp(ip, port);
}

bool SrvGame::getHostName(std::list<std::string>* addresses) {
    return QelSocket::getHostName(addresses);
}
