#include "util/QelSocket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>

#include "util/getIpMac.h"

namespace {

sockaddr_in makeAddress(in_addr host, int port) {
    return {.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = host};
}

std::optional<in_addr> parseDotted(const char* ip) {
    in_addr host{};
    if (!ip || ::inet_pton(AF_INET, ip, &host) != 1) return std::nullopt;
    return host;
}

std::optional<in_addr> resolve(const char* name) {
    const addrinfo hints{.ai_family = AF_INET};
    addrinfo* found = nullptr;
    if (::getaddrinfo(name, nullptr, &hints, &found) != 0) return std::nullopt;
    const in_addr host = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    ::freeaddrinfo(found);
    return host;
}

sockaddr* generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

void describe(const sockaddr_in& address, std::string& ip, int& port) {
    ip = QelSocket::dotted(address);
    port = ntohs(address.sin_port);
}

/// Repeats a blocking call that a signal has cut short.
template <typename Call>
int uninterrupted(Call call) {
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR) return static_cast<int>(result);
    }
}

void shutDownAndForget(std::atomic<int>& descriptor) {
    const int forgotten = descriptor.exchange(QelSocket::kNoDescriptor);
    if (forgotten != QelSocket::kNoDescriptor) ::shutdown(forgotten, SHUT_RDWR);
}

}  // namespace

QelSocket::~QelSocket() {
    for (const int descriptor : m_toRelease) ::close(descriptor);
}

bool QelSocket::succeeded(long result) {
    if (result < 0) m_lastError = errno;
    return result >= 0;
}

int QelSocket::activeDescriptor() const {
    return m_data != kNoDescriptor ? m_data.load() : m_own.load();
}

bool QelSocket::CreateSocket(int port, int protocol, int type, const char* ip) {
    const auto host = ip ? parseDotted(ip) : in_addr{htonl(INADDR_ANY)};
    if (!host) return false;
    const int descriptor = ::socket(AF_INET, type | SOCK_CLOEXEC, protocol);
    if (!succeeded(descriptor)) return false;
    m_toRelease.push_back(descriptor);
    m_own = descriptor;
    m_closed = false;
    m_address = makeAddress(*host, port);
    return true;
}

bool QelSocket::Bind() {
    return succeeded(::bind(m_own, generic(m_address), sizeof m_address));
}

bool QelSocket::Listen(int backlog) {
    if (!succeeded(::listen(m_own, backlog))) {
        ::shutdown(m_own, SHUT_RDWR);
        return false;
    }
    m_data = m_own.load();
    return true;
}

int QelSocket::Accept(sockaddr* address, socklen_t* length) {
    const int own = m_own;
    if (own == kNoDescriptor) return fail(0);
    const int accepted = uninterrupted([&] { return ::accept4(own, address, length, SOCK_CLOEXEC); });
    const bool gotOne = succeeded(accepted);
    if (!m_closed) return accepted;
    if (gotOne) ::close(accepted);
    return 0;
}

bool QelSocket::Accept(QelSocket* other) {
    if (!other || m_own == kNoDescriptor) return fail(false);
    const int accepted = Accept();
    if (accepted <= 0) return false;
    other->m_toRelease.push_back(accepted);
    other->m_data = accepted;
    return true;
}

bool QelSocket::Connect(const char* ip, int port) {
    const auto host = parseDotted(ip);
    if (!host) return false;
    sockaddr_in peer = makeAddress(*host, port);
    if (!succeeded(::connect(m_own, generic(peer), sizeof peer))) return false;
    m_clientMode = true;
    m_data = m_own.load();
    return true;
}

int QelSocket::Detach() {
    const int data = m_data;
    return data == kNoDescriptor ? fail(0) : data;
}

bool QelSocket::CAttach(int descriptor) {
    if (descriptor == kNoDescriptor) return fail(false);
    m_data = descriptor;
    return true;
}

int QelSocket::Receive(void* buffer, int count, int flags) {
    if (count < 0) return fail(-1);
    const int received = uninterrupted([&] { return ::recv(m_data, buffer, count, flags); });
    return succeeded(received) && received > 0 ? received : fail(-1);
}

int QelSocket::Send(const void* data, int count, int flags) {
    if (count < 0) throw -1;
    // Without MSG_NOSIGNAL a peer that has gone would end the whole process.
    const int sent = uninterrupted([&] { return ::send(m_data, data, count, flags | MSG_NOSIGNAL); });
    return succeeded(sent) ? sent : fail(-1);
}

int QelSocket::SendTo(const void* data, int count, int port, const char* host, int flags) {
    const auto target = host ? resolve(host) : in_addr{htonl(INADDR_BROADCAST)};
    if (!target || count < 0) return fail(-1);
    sockaddr_in peer = makeAddress(*target, port);
    const int sent = uninterrupted(
        [&] { return ::sendto(activeDescriptor(), data, count, flags | MSG_NOSIGNAL, generic(peer), sizeof peer); });
    return succeeded(sent) ? sent : fail(-1);
}

int QelSocket::ReceiveFrom(void* buffer, int count, std::string& ip, int& port, int flags) {
    if (count < 0) return fail(-1);
    sockaddr_in sender{};
    socklen_t length = sizeof sender;
    const int received =
        uninterrupted([&] { return ::recvfrom(activeDescriptor(), buffer, count, flags, generic(sender), &length); });
    if (!succeeded(received)) return fail(-1);
    describe(sender, ip, port);
    return received;
}

void QelSocket::Close() {
    if (m_closed.exchange(true)) return;
    shutDownAndForget(m_own);
    if (!m_clientMode) shutDownAndForget(m_data);
}

bool QelSocket::ShutDown(int how) {
    return succeeded(::shutdown(m_data, how));
}

bool QelSocket::GetPeerName(std::string& ip, int& port) {
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    if (!succeeded(::getpeername(m_data, generic(peer), &length))) return fail(false);
    describe(peer, ip, port);
    return true;
}

bool QelSocket::GetSockName(std::string& ip, int& port) {
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (!succeeded(::getsockname(activeDescriptor(), generic(local), &length))) return false;
    describe(local, ip, port);
    return true;
}

bool QelSocket::SetSockOption(int option, const void* value, socklen_t length, int level) {
    return succeeded(::setsockopt(activeDescriptor(), level, option, value, length));
}

bool QelSocket::GetSockOption(int option, void* value, socklen_t* length, int level) {
    return succeeded(::getsockopt(activeDescriptor(), level, option, value, length));
}

bool QelSocket::getHostName(std::list<std::string>* addresses) {
    return getIpMac().GetIPAddresses(addresses);
}

std::string QelSocket::GetSocketError() {
    const int error = m_lastError.exchange(0);
    return error == 0 ? "0" : std::generic_category().message(error);
}

std::string QelSocket::dotted(const sockaddr_in& address) {
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    return text;
}
