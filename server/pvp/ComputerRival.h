#pragma once

#include <vector>

#include "tool/PvpProgress.h"

namespace server {

class Chance;

/// The rival of a player who finds no other. Its whole race is drawn in advance, so it does not react to the player:
/// a steady climb with spurts and stumbles.
class ComputerRival {
public:
    /// It is faster against a player who has won `streak` races in a row, since each of those wins was paid.
    ComputerRival(Chance& chance, int streak);

    /// Where it is after that many seconds of the race.
    pvp::Progress after(int seconds) const;

private:
    std::vector<pvp::Progress> m_race;
};

}  // namespace server
