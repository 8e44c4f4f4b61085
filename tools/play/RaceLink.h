#pragma once

#include <functional>
#include <vector>

namespace server {
class RaceServer;
}

namespace play {

/// How far one game's PvP link has come. It is plain data, since another process may be the one to tell it.
struct LinkState {
    /// Of the game's end of its latest connection; 0 before the first.
    int port = 0;
    bool isOpen = false;
    int sent = 0;
    int delivered = 0;
};

/// Watches the link of this process's game.
class LinkWatch {
public:
    LinkState look();

private:
    int m_port = 0;
};

/// Keeps races in step with simulated time. It lets the referee and the games exchange messages until none is under
/// way, has the referee do what is due, and waits for the consequences. `lookAtLinks` lets every game take what has
/// arrived, and tells where their links stand. With a null referee, which has been stopped, the links only have to
/// notice.
void settleRaces(server::RaceServer* referee, const std::function<std::vector<LinkState>()>& lookAtLinks);

}  // namespace play
