#include "util/getIpMac.h"

#include <net/if.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <span>

#include "util/QelSocket.h"

namespace {

constexpr std::size_t kListBytes = 4000;

bool isUp(int socket, ifreq record) {
    return ::ioctl(socket, SIOCGIFFLAGS, &record) == 0 && (record.ifr_flags & IFF_UP) != 0;
}

bool listInterfaces(int socket, std::vector<getIpMac::Interface>& found) {
    std::array<ifreq, kListBytes / sizeof(ifreq)> records{};
    ifconf list{.ifc_len = sizeof records, .ifc_ifcu = {.ifcu_req = records.data()}};
    if (::ioctl(socket, SIOCGIFCONF, &list) != 0) {
        std::perror("ioctl error");
        return false;
    }
    for (const ifreq& record : std::span(records).first(list.ifc_len / sizeof(ifreq))) {
        const std::string label = record.ifr_name;
        const std::string name = label.substr(0, label.find(':'));
        const bool isAlias = !found.empty() && found.back().name == name;
        if (record.ifr_addr.sa_family != AF_INET || isAlias || !isUp(socket, record)) continue;
        found.push_back({name, QelSocket::dotted(reinterpret_cast<const sockaddr_in&>(record.ifr_addr))});
    }
    return true;
}

}  // namespace

bool getIpMac::GetIPAddresses(std::list<std::string>* addresses) {
    if (!addresses) return false;
    FreeAddresses();
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        std::perror("socket failed");
        return false;
    }
    const bool listed = listInterfaces(socket, m_interfaces);
    ::close(socket);
    for (const Interface& found : m_interfaces) addresses->push_back(found.address);
    return listed;
}
