/*
 * Asks the kernel for its interface records through a temporary datagram socket, reduces them to
 * one entry per run of the same interface name, and appends the addresses to the caller's list.
 * The socket has to stay open until walkRecords() has asked for the flags.
 */
#include "util/getIpMac.h"

#include <net/if.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <utility>

#include "util/QelSocket.h"

namespace {

constexpr std::size_t kListBytes = 4000;

// Takes a copy because the ioctl writes the flags into the union that also holds the address,
// which walkRecords() still needs.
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
    // The kernel has set ifc_len to the bytes it filled, so this keeps only the used records.
    found = getIpMac::walkRecords(std::span(records).first(list.ifc_len / sizeof(ifreq)),
                                  [socket](const ifreq& record) { return isUp(socket, record); });
    return true;
}

}  // namespace

std::vector<getIpMac::Interface> getIpMac::walkRecords(std::span<const ifreq> records, const IsUp& isUp) {
    std::vector<Interface> found;
    std::string previous;
    for (ifreq record : records) {
        if (record.ifr_addr.sa_family != AF_INET) continue;
        std::string name(record.ifr_name, ::strnlen(record.ifr_name, IFNAMSIZ));
        // An alias such as eth0:1 stands for its interface, and is asked about as that.
        name.resize(std::min(name.find(':'), name.size()));
        std::memset(record.ifr_name + name.size(), 0, IFNAMSIZ - name.size());
        // The previous name changes even when the interface is down: eth0, eth0:1, lo, eth0 asks
        // about eth0, lo and eth0, and skips only the second record.
        if (std::exchange(previous, name) == name || !isUp(record)) continue;
        found.push_back({name, QelSocket::dotted(reinterpret_cast<const sockaddr_in&>(record.ifr_addr))});
    }
    return found;
}

bool getIpMac::GetIPAddresses(std::list<std::string>* addresses) {
    if (!addresses) return false;
    // Drops the last call's result, so a failed listing appends nothing.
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
