#include "util/getIpMac.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cstdio>
#include <memory>

#include "util/QelSocket.h"

bool getIpMac::GetIPAddresses(std::list<std::string>* addresses) {
    if (!addresses) return false;
    FreeAddresses();
    ifaddrs* first = nullptr;
    if (::getifaddrs(&first) != 0) {
        std::perror("ioctl error");
        return false;
    }
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, ::freeifaddrs);

    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || !(entry->ifa_flags & IFF_UP)) continue;
        const std::string label = entry->ifa_name;
        const std::string name = label.substr(0, label.find(':'));
        if (!m_interfaces.empty() && m_interfaces.back().name == name) continue;
        m_interfaces.push_back({name, QelSocket::dotted(*reinterpret_cast<const sockaddr_in*>(entry->ifa_addr))});
        addresses->push_back(m_interfaces.back().address);
    }
    return true;
}
