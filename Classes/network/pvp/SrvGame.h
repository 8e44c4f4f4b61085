#pragma once

#include <list>
#include <memory>
#include <string>

#include "tool/Singleton.h"

class XClinet;

/// The owner of the one PvP link, which is made on the first connect and used again for every later match.
/// Destroying it closes the link. Main thread only.
class SrvGame : public Singleton<SrvGame> {
public:
    struct Address {
        std::string ip;
        int port = 0;
    };

    SrvGame();
    ~SrvGame();

    /// Replaces the address of the PvP server that the build has set.
    static void setServerAddress(const std::string& ip, int port);
    static Address getServerAddress(bool development);

    /// Closes the link and opens it anew; on a failure it shows a message box and gives null.
    XClinet* CreateCilent(const std::string& host, int port);
    /// The same in server mode, in which the link waits for one peer.
    XClinet* CreateSvr(int port, int protocol, int type, const char* ip);
    /// Null before the first connect.
    XClinet* getClinetHand() const { return m_client.get(); }
    bool isLinkOpen() const;

    /// The address of this end of the link.
    bool GetPeerName(std::string& ip, int& port) const;
    /// Appends the addresses of this machine's interfaces.
    static bool getHostName(std::list<std::string>* addresses);

private:
    XClinet& closedClient();
    XClinet* start(bool hasSocket);

    std::unique_ptr<XClinet> m_client;
};
