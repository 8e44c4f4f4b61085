#include "server/GuardedHttp.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

/// Every connection at once has a thread up to this many; those beyond wait for one to be free. Each holds a socket
/// for at most the request limit, so the bound also caps how long one waits.
constexpr std::size_t kMostWorkers = 512;
/// Threads that stay when there is nothing to do, ready for the next burst.
constexpr std::size_t kSpareWorkers = 8;
/// A thread beyond the spare ones ends after it has waited this long for a connection.
constexpr auto kRetireAfter = std::chrono::seconds(10);
/// Requests of the game are a few kilobytes, so this is read in one go.
constexpr std::size_t kReadChunk = 16 << 10;
/// The request line and headers together; the game's take a few hundred bytes. The library bounds only each line, so
/// without this a client could fill the memory with header lines until its deadline.
constexpr std::size_t kMostHeadBytes = 16 << 10;

/// A pool that grows whenever a connection finds no thread free, so that a crowd of slow connections delays nobody
/// but itself; the library's fixed pool would give them every thread.
class GrowingPool final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> job) override {
        const std::lock_guard lock(m_mutex);
        joinRetired();
        m_jobs.push_back(std::move(job));
        if (m_jobs.size() > m_idle && m_workers.size() < kMostWorkers) {
            try {
                std::thread worker([this] { work(); });
                const std::thread::id id = worker.get_id();
                m_workers.emplace(id, std::move(worker));
                return;
            } catch (const std::system_error&) {
                // Out of threads: the job waits for one of those there are.
            }
        }
        m_wake.notify_one();
    }

    /// Lets every connection that has been taken up be answered.
    void shutdown() override {
        std::map<std::thread::id, std::thread> workers;
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
            workers = std::move(m_workers);
            joinRetired();
        }
        m_wake.notify_all();
        for (auto& [id, worker] : workers) worker.join();
    }

private:
    void work() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            ++m_idle;
            const bool woken = m_wake.wait_for(lock, kRetireAfter, [this] { return !m_jobs.empty() || m_stopping; });
            --m_idle;
            if (m_jobs.empty()) {
                if (m_stopping) return;
                if (!woken && m_workers.size() > kSpareWorkers) return retire();
                continue;
            }
            std::function<void()> job = std::move(m_jobs.front());
            m_jobs.pop_front();
            lock.unlock();
            job();
            job = nullptr;
            lock.lock();
        }
    }

    /// With the lock held: hands this thread to the next call to be joined.
    void retire() { m_retired.push_back(std::move(m_workers.extract(std::this_thread::get_id()).mapped())); }

    /// With the lock held; each has left its loop, so this does not wait long.
    void joinRetired() {
        for (std::thread& worker : m_retired) worker.join();
        m_retired.clear();
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::map<std::thread::id, std::thread> m_workers;
    std::vector<std::thread> m_retired;
    std::size_t m_idle = 0;
    bool m_stopping = false;
};

/// Follows a request's bytes up to the blank line that ends its head.
class HeadMeter {
public:
    /// False once the head has grown past its bound without ending.
    bool pass(std::string_view bytes) {
        for (const char byte : bytes) {
            if (m_ended) return true;
            if (++m_size > kMostHeadBytes) return false;
            if (byte == '\n') {
                m_ended = m_lineLength == 0;
                m_lineLength = 0;
            } else if (byte != '\r') {
                ++m_lineLength;
            }
        }
        return true;
    }

private:
    std::size_t m_size = 0;
    std::size_t m_lineLength = 0;
    bool m_ended = false;
};

/// A connection whose reads give up at the request's deadline as well as after a silence, however they are spread,
/// and once the head of the request is too long.
class DeadlineStream final : public httplib::Stream {
public:
    explicit DeadlineStream(socket_t socket) : m_socket(socket), m_deadline(Clock::now() + kRequestLimit) {}

    bool is_readable() const override { return m_next < m_end || waitFor(POLLIN, readingTime()); }
    bool is_writable() const override { return waitFor(POLLOUT, kIdleLimit); }

    ssize_t read(char* data, std::size_t size) override {
        if (m_next == m_end) {
            if (!is_readable()) return -1;
            const ssize_t received = retried([&] { return ::recv(m_socket, m_buffer.data(), m_buffer.size(), 0); });
            if (received <= 0) return received;
            m_next = 0;
            m_end = static_cast<std::size_t>(received);
        }
        const std::size_t count = std::min(size, m_end - m_next);
        if (!m_head.pass({m_buffer.data() + m_next, count})) return -1;
        std::memcpy(data, m_buffer.data() + m_next, count);
        m_next += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, std::size_t size) override {
        if (!is_writable()) return -1;
        return retried([&] { return ::send(m_socket, data, size, MSG_NOSIGNAL); });
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { name(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { name(::getsockname, ip, port); }
    socket_t socket() const override { return m_socket; }

private:
    template <typename Call>
    static ssize_t retried(Call call) {
        ssize_t result = 0;
        do result = call();
        while (result < 0 && errno == EINTR);
        return result;
    }

    milliseconds readingTime() const {
        const auto left = std::chrono::duration_cast<milliseconds>(m_deadline - Clock::now());
        return std::clamp<milliseconds>(left, milliseconds(0), kIdleLimit);
    }

    bool waitFor(short events, milliseconds patience) const {
        pollfd watched{m_socket, events, 0};
        const auto ready = retried([&] { return ::poll(&watched, 1, static_cast<int>(patience.count())); });
        return ready == 1 && (watched.revents & events) != 0;
    }

    void name(int (*of)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        std::array<char, NI_MAXHOST> host{};
        std::array<char, NI_MAXSERV> service{};
        if (of(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            ::getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host.data(), host.size(), service.data(),
                          service.size(), NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
            return;
        }
        ip = host.data();
        port = std::atoi(service.data());
    }

    socket_t m_socket;
    Clock::time_point m_deadline;
    std::array<char, kReadChunk> m_buffer{};
    std::size_t m_next = 0;
    std::size_t m_end = 0;
    HeadMeter m_head;
};

}  // namespace

GuardedHttpServer::GuardedHttpServer() {
    new_task_queue = [] { return new GrowingPool; };
}

void GuardedHttpServer::widenBacklog() {
    ::listen(svr_sock_, SOMAXCONN);
}

bool GuardedHttpServer::process_and_close_socket(socket_t socket) {
    bool closed = false;
    bool answered = false;
    {
        DeadlineStream stream(socket);
        answered = process_request(stream, true, closed, [](httplib::Request& request) {
            // Ranges are defined for GET only, and the library would answer one copy of the reply for each.
            request.ranges.clear();
        });
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return answered;
}

}  // namespace server
