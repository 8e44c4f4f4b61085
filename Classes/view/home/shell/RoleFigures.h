#pragma once

#include <array>

#include "model/GameEnums.h"

/// The names of a role's two skeletons.
struct RoleFigures {
    const char* whole;
    const char* small;

    /// Null for an id that is no playable role.
    static const RoleFigures* of(int roleId) {
        // The files of the second and the third role are numbered the other way round.
        static constexpr std::array<RoleFigures, role::kCount> kFigures{{
            {"CharacterArt1", "Character1"},
            {"CharacterArt3", "Character3"},
            {"CharacterArt2", "Character2"},
            {"CharacterArt4", "Character4"},
        }};
        return role::isPlayable(roleId) ? &kFigures[roleId - role::kFirst] : nullptr;
    }
};
