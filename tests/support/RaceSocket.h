#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <poll.h>

#include <map>

#include "server/pvp/Descriptor.h"
#include "server/pvp/Frames.h"
#include "tool/PvpProtocol.h"

/// A frame of the race protocol with one section.
inline std::string raceFrame(int command, const char* section = "ErrorCode",
                             const std::map<std::string, std::string>& values = {{"code", "0"}}) {
    return server::encodeFrame(command, section, [&values](Levels& data) {
        for (const auto& [key, value] : values) data.insert(key, value);
    });
}

/// The header of a frame, whatever it claims.
inline std::string raceHeader(int length, int command, int bodyType) {
    unsigned char bytes[pvp::kHeaderSize];
    pvp::writeField(bytes, length);
    pvp::writeField(bytes + pvp::kFieldSize, command);
    pvp::writeField(bytes + 2 * pvp::kFieldSize, bodyType);
    return {std::begin(bytes), std::end(bytes)};
}

/// A socket on loopback with which a test plays one side of the race protocol by hand.
class RaceSocket {
public:
    static constexpr int kPatienceMs = 20'000;

    static RaceSocket listening() {
        RaceSocket socket;
        sockaddr_in address = loopback(0);
        EXPECT_EQ(::bind(socket.descriptor(), generic(address), sizeof address), 0);
        EXPECT_EQ(::listen(socket.descriptor(), SOMAXCONN), 0);
        return socket;
    }

    /// `from` is another of loopback's addresses, to be a different machine.
    static RaceSocket connectedTo(int port, const char* from = "127.0.0.1") {
        RaceSocket socket;
        sockaddr_in local = loopback(0, from);
        sockaddr_in remote = loopback(port);
        EXPECT_EQ(::bind(socket.descriptor(), generic(local), sizeof local), 0);
        EXPECT_EQ(::connect(socket.descriptor(), generic(remote), sizeof remote), 0);
        return socket;
    }

    RaceSocket accept() const { return RaceSocket(::accept(descriptor(), nullptr, nullptr)); }

    int port() const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        ::getsockname(descriptor(), generic(address), &length);
        return ntohs(address.sin_port);
    }

    void write(std::string_view bytes) const { ::send(descriptor(), bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void hangUp() const { ::shutdown(descriptor(), SHUT_RDWR); }

    /// Whether the other side has closed the connection, without waiting. What it sent before is dropped.
    bool hasHungUp() const {
        pollfd watched{descriptor(), POLLIN};
        while (::poll(&watched, 1, 0) == 1) {
            char bytes[1024];
            if (::recv(descriptor(), bytes, sizeof bytes, MSG_DONTWAIT) <= 0) return true;
        }
        return false;
    }

    /// Waits for the next message; nothing when the other side has hung up.
    std::optional<server::Message> read() {
        for (;;) {
            if (auto message = m_reader.next()) return message;
            pollfd watched{descriptor(), POLLIN};
            if (::poll(&watched, 1, kPatienceMs) != 1) throw std::runtime_error("waited in vain for a message");
            char bytes[1024];
            const ssize_t count = ::recv(descriptor(), bytes, sizeof bytes, 0);
            if (count <= 0) return std::nullopt;
            m_reader.feed({bytes, static_cast<std::size_t>(count)});
        }
    }

private:
    explicit RaceSocket(int descriptor = ::socket(AF_INET, SOCK_STREAM, 0)) : m_socket(descriptor) {
        const int yes = 1;
        ::setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    }

    static sockaddr_in loopback(int port, const char* ip = "127.0.0.1") {
        return {.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {inet_addr(ip)}};
    }
    static sockaddr* generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }
    int descriptor() const { return m_socket.get(); }

    server::Descriptor m_socket;
    server::FrameReader m_reader;
};

/// One value of a message that has one section.
inline std::string valueOf(const server::Message& message, const char* key) {
    return message.body.items().empty() ? "" : message.body.items().begin()->second->getStrValue(key);
}
