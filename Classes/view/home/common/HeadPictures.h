#pragma once

#include <string>

#include "model/GameEnums.h"

/// The head picture of a role; the first role's for an id that names none.
inline std::string roleHeadPicture(int roleId) {
    return "roleHead_" + std::to_string(role::numberOf(roleId)) + ".png";
}

inline std::string buddyHeadPicture(int buddyId) {
    return "BuddyHead_" + std::to_string(buddyId) + ".png";
}
