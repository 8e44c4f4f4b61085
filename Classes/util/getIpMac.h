#pragma once

#include <net/if.h>

#include <functional>
#include <list>
#include <span>
#include <string>
#include <vector>

/// Lists this machine's IPv4 addresses.
class getIpMac {
public:
    struct Interface {
        std::string name;
        std::string address;
    };
    using IsUp = std::function<bool(const ifreq&)>;

    /// Appends the dotted address of each interface that walkRecords() finds in the system's list.
    bool GetIPAddresses(std::list<std::string>* addresses);
    void FreeAddresses() { m_interfaces.clear(); }

    /// The interfaces that the system's records name, in their order: IPv4 records only, an alias cut to its
    /// interface's name, a record skipped when it names the same interface as the IPv4 record before it, and only
    /// interfaces that are up.
    static std::vector<Interface> walkRecords(std::span<const ifreq> records, const IsUp& isUp);

private:
    std::vector<Interface> m_interfaces;
};
