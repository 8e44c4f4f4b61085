#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/net/HttpClient.h"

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
        httplib::Headers headers;
    };

    ScriptedPeer() {
        const auto handler = [this](const auto& request, auto& response) { serve(request, response); };
        m_server.Get(".*", handler).Post(".*", handler);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        waitUntil([this] { return m_server.is_running(); });
    }

    ~ScriptedPeer() {
        release();
        m_server.stop();
        m_thread.join();
    }

    std::string address() const { return "127.0.0.1:" + std::to_string(m_port); }
    std::string url(const std::string& name) const { return address() + "/" + name; }

    void answer(const std::string& name, Answer answer) {
        const std::lock_guard lock(m_mutex);
        m_answers["/" + name] = std::move(answer);
    }

    void release() { m_released = true; }

    std::vector<Asked> asked() const {
        const std::lock_guard lock(m_mutex);
        return m_asked;
    }

private:
    Answer note(const httplib::Request& request) {
        const std::lock_guard lock(m_mutex);
        m_asked.push_back({request.method, request.path, request.body, request.headers});
        return m_answers[request.path];
    }

    void serve(const httplib::Request& request, httplib::Response& response) {
        const Answer answer = note(request);
        if (answer.held) waitUntil([this] { return m_released.load(); });
        response.status = answer.status;
        if (answer.status / 100 == 3) response.set_header("Location", "/elsewhere");
        if (!answer.cut) return response.set_content(answer.body, "application/octet-stream");
        response.set_content_provider(answer.body.size() + 1, "application/octet-stream",
                                      [body = answer.body](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size());
                                          return false;
                                      });
    }

    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::map<std::string, Answer> m_answers;
    std::vector<Asked> m_asked;
    std::atomic<bool> m_released = false;
};
