#pragma once

#include <memory>
#include <string>

#include "engine/platform/Application.h"
#include "engine/scene/Director.h"
#include "host/DesktopServices.h"

namespace host {

/// Which servers the game talks to; an empty address keeps the build's.
struct ServerAddresses {
    std::string game;  ///< HOST:PORT
    std::string pvp;   ///< IP:PORT
};

/// Empty when `text` is HOST:PORT (with `numeric`, a dotted IPv4 address and a port); else what is wrong with it.
std::string checkAddress(const std::string& text, bool numeric);

/// One life of the game, from its director to its teardown. There is at most one at a time.
class GameSession {
public:
    GameSession();
    ~GameSession();

    /// Set the writable folder and the director's window first. False when the game cannot start.
    bool launch(const ServerAddresses& servers);
    engine::Application& application() { return *m_application; }

private:
    engine::Director m_director;
    DesktopServices m_services;
    std::unique_ptr<engine::Application> m_application;
};

}  // namespace host
