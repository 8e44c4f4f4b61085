#pragma once

#include <array>
#include <functional>
#include <memory>

#include "server/pvp/ComputerRival.h"
#include "server/pvp/Peer.h"

namespace server {

/// One race, from the naming of the opponents to the verdict. The computer climbs in a lane that nobody has taken, or
/// that its player has left before the start signal. Who leaves later, or gives no result, has lost.
class Race {
public:
    /// Books a verdict before the player hears it. When it throws, it is tried again at the next keepTime().
    using Settle = std::function<void(const RaceTicket& ticket, bool won)>;

    /// Both players hold tickets; `second` is null for a race against the computer.
    Race(std::shared_ptr<Peer> first, std::shared_ptr<Peer> second, ComputerRival computer, int course, Moment now);

    bool includes(const Peer& peer) const;
    bool isOver() const { return m_phase == Phase::kOver; }

    /// A message that does not fit the moment is ignored.
    void hear(const Peer& peer, const Message& message, Moment now);
    void keepTime(Moment now, const Settle& settle);

private:
    enum class Phase { kGathering, kRunning, kEnding, kOver };

    struct Lane {
        std::shared_ptr<Peer> player;  ///< null for the computer
        std::optional<Moment> readyAt;
        pvp::Progress progress;
        bool isOut = false;  ///< of HP
        bool hasResult = false;
        // What the other lane has last been told of this one.
        bool hasNews = false;
        Moment toldAt{};
        float toldHeight = 0;

        bool hasLeft() const { return player && player->dropped; }
    };

    Lane& rivalOf(const Lane& lane) { return m_lanes[&lane == &m_lanes[0] ? 1 : 0]; }
    void introduce(Lane& lane, int course);
    void gather(Moment now);
    void run(Moment now);
    void announceSecond();
    void relay(Lane& lane, Moment now);
    void end(Moment now);
    void awaitResults(Moment now, const Settle& settle);
    bool hasWon(const Lane& lane);
    void giveVerdict(Lane& lane, bool won);

    std::array<Lane, 2> m_lanes;
    ComputerRival m_computer;
    Phase m_phase = Phase::kGathering;
    /// Of the phase; while the race runs, of its second.
    Moment m_deadline;
    /// The last one announced.
    int m_second = -1;
};

}  // namespace server
