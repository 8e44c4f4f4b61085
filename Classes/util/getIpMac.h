#pragma once

#include <list>
#include <string>
#include <vector>

/// Lists this machine's IPv4 addresses.
class getIpMac {
public:
    struct Interface {
        std::string name;
        std::string address;
    };

    /// Appends the dotted address of every interface that is up, leaving out aliases.
    bool GetIPAddresses(std::list<std::string>* addresses);
    void FreeAddresses() { m_interfaces.clear(); }

private:
    std::vector<Interface> m_interfaces;
};
