/*
 * Checks server addresses, starts the game and takes it down again. launch passes the addresses on
 * before it makes the application, and the destructor undoes things in a fixed order.
 */
#include "host/GameSession.h"

#include <arpa/inet.h>

#include <charconv>
#include <optional>

#include "boot/GameApplication.h"
#include "engine/audio/Audio.h"
#include "network/HttpHelper.h"
#include "network/pvp/SrvGame.h"

namespace host {

namespace {

struct Address {
    std::string host;
    uint16_t port = 0;
};

// Splits at the last colon. ":8088", "host", "host:80x", port 0 and port 70000, which does not fit
// 16 bits, all give nothing.
std::optional<Address> splitAddress(const std::string& text) {
    const size_t colon = text.rfind(':');
    if (colon == 0 || colon == std::string::npos) return std::nullopt;
    Address address{text.substr(0, colon)};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, address.port);
    if (error != std::errc() || stop != end || address.port == 0) return std::nullopt;
    return address;
}

}  // namespace

std::string checkAddress(const std::string& text, bool numeric) {
    const auto address = splitAddress(text);
    if (!address) return text + " is not an address with a port, such as 127.0.0.1:8088";
    in_addr ignored{};
    if (numeric && inet_pton(AF_INET, address->host.c_str(), &ignored) != 1)
        return address->host + " is not a dotted IPv4 address";
    return {};
}

GameSession::GameSession() = default;

GameSession::~GameSession() {
    // The scene ends while the application still exists. The services and then the director go
    // after this body, in reverse order of declaration.
    m_director.endScene();
    m_application.reset();
    engine::Audio::close();
}

bool GameSession::launch(const ServerAddresses& servers) {
    if (!servers.game.empty()) HttpHelper::setServerAddress(servers.game);
    // An empty address has no colon, so it does not split and the build's server stays.
    if (const auto pvp = splitAddress(servers.pvp)) SrvGame::setServerAddress(pvp->host, pvp->port);
    m_application = std::make_unique<GameApplication>();
    return m_application->launch();
}

}  // namespace host
