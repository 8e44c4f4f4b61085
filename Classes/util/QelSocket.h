#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <list>
#include <string>
#include <vector>

/// A blocking IPv4 socket. It has its own descriptor, which CreateSocket() makes, and a data descriptor: the same one
/// once connected or listening, or one that was accepted or attached. One thread may receive and another send while a
/// third calls Close(), which only shuts down; the destructor releases the descriptors that were made or accepted here.
///
/// With `usetry` set, a failure that is marked "may throw" throws the value that it would have returned.
class QelSocket {
public:
    static constexpr int kNoDescriptor = -1;

    explicit QelSocket(bool usetry = false) : m_usetry(usetry) {}
    QelSocket(const QelSocket&) = delete;
    QelSocket& operator=(const QelSocket&) = delete;
    ~QelSocket();

    void SetUsetry(bool usetry) { m_usetry = usetry; }

    /// `port` and the dotted `ip` (null for any address) are what Bind() binds to.
    bool CreateSocket(int port, int protocol = 0, int type = SOCK_STREAM, const char* ip = nullptr);
    bool Bind();
    bool Listen(int backlog);
    /// The new descriptor, which the caller must close; -1 on failure and 0 once closed. May throw without a socket.
    int Accept(sockaddr* address = nullptr, socklen_t* length = nullptr);
    /// Accepts into the other's data descriptor. May throw without either socket.
    bool Accept(QelSocket* other);
    bool Connect(const char* ip, int port);

    /// The data descriptor, which stays this object's; 0 when there is none (may throw).
    int Detach();
    /// Borrow a data descriptor. May throw when there is none.
    bool Attach(const QelSocket& other) { return CAttach(other.m_data); }
    bool CAttach(int descriptor);

    /// The count, or -1 on an error and when the peer has closed. May throw.
    int Receive(void* buffer, int count, int flags = 0);
    /// The count or -1; may throw, and always does for a negative count.
    int Send(const void* data, int count, int flags = 0);
    /// `host` is a dotted address, a name, or null to broadcast. The count or -1; may throw.
    int SendTo(const void* data, int count, int port, const char* host, int flags = 0);
    int ReceiveFrom(void* buffer, int count, std::string& ip, int& port, int flags = 0);

    /// Shuts down once, which wakes a thread that is blocked on the socket.
    void Close();
    bool ShutDown(int how);

    /// May throw.
    bool GetPeerName(std::string& ip, int& port);
    bool GetSockName(std::string& ip, int& port);
    bool SetSockOption(int option, const void* value, socklen_t length, int level = SOL_SOCKET);
    bool GetSockOption(int option, void* value, socklen_t* length, int level = SOL_SOCKET);
    /// Appends the addresses of this machine's interfaces.
    static bool getHostName(std::list<std::string>* addresses);
    /// The text of the last system error since the previous call, or "0".
    std::string GetSocketError();

    static std::string dotted(const sockaddr_in& address);

private:
    /// Notes the system's error when `result` is negative.
    bool succeeded(long result);
    /// The data descriptor, or the own one of a socket that is not connected, as datagram sockets never are.
    int activeDescriptor() const;

    template <typename T>
    T fail(T result) const {
        if (m_usetry) throw result;
        return result;
    }

    std::atomic<int> m_own = kNoDescriptor;
    std::atomic<int> m_data = kNoDescriptor;
    std::atomic<bool> m_closed = false;
    std::atomic<int> m_lastError = 0;
    std::vector<int> m_toRelease;
    sockaddr_in m_address{};
    bool m_usetry;
    bool m_clientMode = false;
};
