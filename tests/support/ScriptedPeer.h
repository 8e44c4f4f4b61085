#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/net/HttpClient.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

/// Waits for something that another thread brings about; fails the test when it takes unreasonably long.
template <typename Condition>
void waitUntil(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "waited in vain";
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

/// Runs the main-thread queue, and no game time, until every HTTP exchange has been delivered.
inline void finishExchanges() {
    waitUntil([] {
        engine::MainThread::runPending();
        return !engine::HttpClient::anyPending();
    });
}

/// An HTTP server on loopback that answers each path as the test says (by default with an empty 200), and remembers
/// what it was asked.
class ScriptedPeer {
public:
    struct Answer {
        std::string body;
        int status = 200;
        /// Closes the connection before the promised body is complete.
        bool cut = false;
        /// Waits for release().
        bool held = false;
    };
    struct Asked {
        std::string method;
        std::string path;
        std::string body;
        std::multimap<std::string, std::string> headers;
    };

    ScriptedPeer();
    ~ScriptedPeer();

    std::string address() const { return "127.0.0.1:" + std::to_string(m_port); }
    std::string url(const std::string& name) const { return address() + "/" + name; }

    void answer(const std::string& name, Answer answer);
    void release() { m_released = true; }
    std::vector<Asked> asked() const;

private:
    Answer note(const httplib::Request& request);
    void serve(const httplib::Request& request, httplib::Response& response);

    std::unique_ptr<httplib::Server> m_server;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::map<std::string, Answer> m_answers;
    std::vector<Asked> m_asked;
    std::atomic<bool> m_released = false;
};
