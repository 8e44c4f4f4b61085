#include "server/pvp/Race.h"

#include <algorithm>
#include <tuple>

namespace server {
namespace {

using namespace std::chrono_literals;
namespace command = pvp::command;
namespace section = pvp::section;

constexpr Moment kLongestGathering = 10s;
/// A game shows its battle scene a second after it is ready, plus loading, and misses a start signal before that.
constexpr Moment kLoadingTime = 2500ms;
/// The game's own "ready, go".
constexpr Moment kCountdown = 2340ms;
/// A game waits five seconds for its verdict before it lets the player leave.
constexpr Moment kLongestWaitForResults = 3500ms;
/// A lane's news is passed on at once, but no oftener than this, and is repeated when it stays away.
constexpr Moment kShortestRelayGap = 500ms;
constexpr Moment kLongestRelayGap = 1500ms;

/// Shown for a player whose nickname would read as nothing, or as the computer's name.
constexpr char kStandInName[] = "Climber";

/// A rival's nickname as the game will read it. The game takes a rival of the computer's name for the computer.
std::string rivalName(const std::string& nickname) {
    const std::string name = textAsRead(nickname);
    return name.empty() || name == pvp::kComputerName ? kStandInName : name;
}

}  // namespace

Race::Race(std::shared_ptr<Peer> first, std::shared_ptr<Peer> second, ComputerRival computer, int course, Moment now)
    : m_lanes{{{std::move(first)}, {std::move(second)}}},
      m_computer(std::move(computer)),
      m_deadline(now + kLongestGathering) {
    for (Lane& lane : m_lanes) introduce(lane, course);
}

void Race::introduce(Lane& lane, int course) {
    if (!lane.player) return;
    const Peer* rival = rivalOf(lane).player.get();
    lane.player->send(command::kOpponent, section::kOpponent, [&](Levels& data) {
        data.insert("name", rival ? rivalName(rival->ticket->nickname) : pvp::kComputerName);
        data.insert("iconType", rival ? rival->ticket->roleId : role::kPomble);
        data.insert("level", course);
    });
}

bool Race::includes(const Peer& peer) const {
    return m_lanes[0].player.get() == &peer || m_lanes[1].player.get() == &peer;
}

void Race::hear(const Peer& peer, const Message& message, Moment now) {
    Lane& lane = m_lanes[m_lanes[0].player.get() == &peer ? 0 : 1];
    const Levels* report = message.body.getLevels(section::kReport);
    const Levels* result = message.body.getLevels(section::kResult);

    if (m_phase == Phase::kGathering && message.command == command::kStart && !lane.readyAt) {
        lane.readyAt = now;
    } else if (m_phase == Phase::kRunning && message.command == command::kReport && report) {
        lane.progress = pvp::Progress::readFrom(*report);
        lane.hasNews = true;
    } else if (m_phase == Phase::kRunning && message.command == command::kDeath) {
        lane.isOut = true;
    } else if (m_phase == Phase::kEnding && message.command == command::kResult && result && !lane.hasResult) {
        lane.progress = pvp::Progress::readFrom(*result);
        lane.hasResult = true;
    }
}

void Race::keepTime(Moment now, const Settle& settle) {
    switch (m_phase) {
        case Phase::kGathering: return gather(now);
        case Phase::kRunning: return run(now);
        case Phase::kEnding: return awaitResults(now, settle);
        case Phase::kOver: return;
    }
}

void Race::gather(Moment now) {
    for (Lane& lane : m_lanes) {
        if (lane.player && !lane.readyAt && now >= m_deadline) lane.player->dropped = true;
        if (lane.hasLeft()) lane = {};
    }
    const auto isLoaded = [now](const Lane& lane) {
        return !lane.player || (lane.readyAt && now >= *lane.readyAt + kLoadingTime);
    };
    if (!std::ranges::all_of(m_lanes, isLoaded)) return;

    m_phase = m_lanes[0].player || m_lanes[1].player ? Phase::kRunning : Phase::kOver;
    m_deadline = now + kCountdown;
    for (Lane& lane : m_lanes) {
        lane.toldAt = now;
        if (lane.player) lane.player->sendCode(command::kGo);
    }
}

void Race::run(Moment now) {
    for (; now >= m_deadline && m_second < pvp::kRaceSeconds; m_deadline += 1s) announceSecond();
    for (Lane& lane : m_lanes) relay(lane, now);
    const auto isDone = [](const Lane& lane) { return lane.isOut || lane.hasLeft(); };
    if (m_second == pvp::kRaceSeconds || std::ranges::any_of(m_lanes, isDone)) end(now);
}

void Race::announceSecond() {
    ++m_second;
    for (Lane& lane : m_lanes) {
        if (lane.player) {
            lane.player->send(command::kTime, section::kTime, [this](Levels& data) { data.insert("time", m_second); });
        } else {
            lane.progress = m_computer.after(m_second);
            lane.hasNews = true;
        }
    }
}

void Race::relay(Lane& lane, Moment now) {
    Peer* listener = rivalOf(lane).player.get();
    if (!listener || now - lane.toldAt < (lane.hasNews ? kShortestRelayGap : kLongestRelayGap)) return;
    pvp::Progress told = lane.progress;
    // The game's marker drifts on until it hears of another height.
    if (told.height == lane.toldHeight) ++told.height;
    listener->send(command::kRivalReport, section::kReport, [&told](Levels& data) { told.writeTo(data); });
    lane.hasNews = false;
    lane.toldAt = now;
    lane.toldHeight = told.height;
}

void Race::end(Moment now) {
    m_phase = Phase::kEnding;
    m_deadline = now + kLongestWaitForResults;
    for (Lane& lane : m_lanes) {
        lane.hasResult = !lane.player;
        if (!lane.player) continue;
        lane.player->send(command::kBattleEnd, section::kBattleEnd,
                          [&lane](Levels& data) { data.insert("battleEnd", lane.isOut ? 1 : 0); });
    }
}

void Race::awaitResults(Moment now, const Settle& settle) {
    const auto isAwaited = [](const Lane& lane) { return !lane.hasResult && !lane.hasLeft(); };
    if (now < m_deadline && std::ranges::any_of(m_lanes, isAwaited)) return;

    for (Lane& lane : m_lanes) {
        if (isAwaited(lane)) lane.player->dropped = true;
        if (lane.isOut || !lane.hasResult) lane.progress.score = 0;
    }
    for (Lane& lane : m_lanes) {
        if (!lane.player || !lane.player->ticket) continue;
        settle(*lane.player->ticket, hasWon(lane));
        lane.player->ticket.reset();
    }
    for (Lane& lane : m_lanes) giveVerdict(lane, hasWon(lane));
    m_phase = Phase::kOver;
}

// There is no draw: between equals, the one who has waited longer wins.
bool Race::hasWon(const Lane& lane) {
    const auto standing = [this](const Lane& one) {
        return std::tuple(one.hasResult, !one.isOut, one.progress.score, one.progress.meter, &one == &m_lanes[0]);
    };
    return lane.hasResult && standing(lane) > standing(rivalOf(lane));
}

void Race::giveVerdict(Lane& lane, bool won) {
    if (!lane.player) return;
    lane.player->send(command::kVerdict, section::kVerdict, [&](Levels& data) {
        data.insert("win", static_cast<float>(won ? pvp::kWon : pvp::kLost));
        rivalOf(lane).progress.writeTo(data);
    });
}

}  // namespace server
