#pragma once

#include <string>

/// A user name and its password, typed or stored, with the checks that they must pass before they are sent.
struct Credentials {
    std::string userName;
    std::string password;

    /// The StringInfo key of what is wrong with them, or null when they may be sent.
    const char* findFault() const;
};
