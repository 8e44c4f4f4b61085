#include "server/GameServer.h"

#include <httplib.h>

#include <chrono>
#include <future>

#include "server/pvp/RaceServer.h"

namespace server {
namespace {

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
/// ".*" would miss a path with a line break.
constexpr const char* kEveryPath = R"([\s\S]*)";
constexpr const char* kReplyType = "application/octet-stream";
/// An oversized body is read on up to this length, so that its sender gets the refusal rather than a cut connection.
constexpr std::size_t kMaxDrainedBytes = 4 << 20;
/// A connection that says nothing for this long is dropped; it is also the longest that one can delay the exit.
constexpr int kIdleSeconds = 2;
/// Threads for requests: enough for a crowd that logs in at once, so that the others' requests do not wait behind the
/// logins that wait for their password hashes.
constexpr std::size_t kWorkers = 256;

/// The body, cut one byte past the longest that the service takes; nothing when it did not arrive whole.
std::optional<std::string> readBody(const httplib::Request& request, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) return std::nullopt;
    std::string body;
    std::size_t received = 0;
    const bool whole = read([&](const char* data, std::size_t size) {
        body.append(data, std::min(size, Service::kMaxRequestBytes + 1 - body.size()));
        received += size;
        return received <= kMaxDrainedBytes;
    });
    return whole ? std::optional(std::move(body)) : std::nullopt;
}

/// Turns away what is no POST to a key before its body is read. Without a handler of ours the library would read it,
/// and unpack it, whatever its size.
httplib::Server::HandlerResponse refuseAllButPosts(const httplib::Request& request, httplib::Response& response) {
    if (request.method == "POST" && request.path.starts_with('/')) return httplib::Server::HandlerResponse::Unhandled;
    response.status = kBadRequest;
    response.set_content("This is the game server of Pomble Jump. It answers only the game.\n", "text/plain");
    return httplib::Server::HandlerResponse::Handled;
}

}  // namespace

GameServer::GameServer(const Options& options)
    : m_service(options),
      m_races(std::make_unique<RaceServer>(m_service, options)),
      m_http(std::make_unique<httplib::Server>()),
      m_host(options.listenAddress) {
    m_http->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    m_http->set_pre_routing_handler(refuseAllButPosts);
    m_http->Post(kEveryPath, [this, beforeAnswer = options.beforeAnswer](const httplib::Request& request,
                                                                         httplib::Response& response,
                                                                         const httplib::ContentReader& read) {
        // No request is empty, so the service refuses a body that could not be read.
        const std::string body = readBody(request, read).value_or("");
        if (beforeAnswer) beforeAnswer();
        response.status = kOk;
        response.set_content(m_service.answer(request.path.substr(1), body, request.remote_addr), kReplyType);
    });
    m_http->set_payload_max_length(kMaxDrainedBytes);
    m_http->set_tcp_nodelay(true);
    m_http->set_keep_alive_max_count(1);  // An open connection would hold one of the few worker threads.
    m_http->set_keep_alive_timeout(kIdleSeconds);
    m_http->set_read_timeout(kIdleSeconds);
    bind(options.port);
    listen();
}

GameServer::~GameServer() {
    m_http->stop();
    m_listener.join();
}

std::string GameServer::address() const {
    return m_host + ":" + std::to_string(m_port);
}

int GameServer::racePort() const {
    return m_races->port();
}

std::string GameServer::raceAddress() const {
    return m_host + ":" + std::to_string(racePort());
}

void GameServer::bind(int port) {
    // The library's default, SO_REUSEPORT, would let two servers share a port unnoticed.
    const auto reuseAddress = [](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    };
    socket_t listening = INVALID_SOCKET;
    m_http->set_socket_options([&](socket_t socket) {
        reuseAddress(socket);
        listening = socket;
    });
    m_port = port == 0 ? m_http->bind_to_any_port(m_host) : port;
    if (m_port < 0 || (port != 0 && !m_http->bind_to_port(m_host, port))) {
        throw std::runtime_error("cannot listen on " + m_host + ":" + std::to_string(port) +
                                 ": the port is taken, or the address is not one of this machine's");
    }
    m_http->set_socket_options(reuseAddress);
    // The library lets five connections wait to be accepted: of many players who start at once, the others would be
    // turned away and try again only a second later.
    ::listen(listening, SOMAXCONN);
}

void GameServer::listen() {
    std::packaged_task<void()> task([this] { m_http->listen_after_bind(); });
    const std::future<void> ended = task.get_future();
    m_listener = std::thread(std::move(task));
    // stop() does nothing before the accept loop runs, so the destructor must not get there first.
    while (!m_http->is_running() && ended.wait_for(std::chrono::milliseconds(1)) == std::future_status::timeout) {
    }
}

}  // namespace server
