#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "server/pvp/Descriptor.h"
#include "tools/play/RaceLink.h"

namespace play {

/// A second pomble-play that plays a scenario of its own on this one's server. It takes a step whenever this game has
/// taken one, so a race between the two is as fast as they go, and the same on any machine under any load.
class Rival {
public:
    /// `arguments` are those of pomble-play.
    explicit Rival(std::vector<std::string> arguments);
    /// Ends a rival that has not finished.
    ~Rival();

    // These two throw Failure when the rival's scenario has failed, and do nothing once it has been played.
    void step();
    /// Lets the rival's game take what has arrived.
    LinkState lookAtLink();

    bool hasFinished() const { return m_process == 0; }

private:
    Rival(std::vector<std::string> arguments, std::pair<server::Descriptor, server::Descriptor> ends);
    void order(char what);

    server::Descriptor m_channel;
    pid_t m_process = 0;
    LinkState m_link;
};

/// The rival's side: holds the game until the process behind `channel` orders its next step. `lookAtLink` answers its
/// questions meanwhile. Throws Failure when that process is gone.
void awaitStepOrder(int channel, const std::function<LinkState()>& lookAtLink);

}  // namespace play
