/*
 * Serves HTTP on a thread of its own from a table of answers that the test fills in, and logs each
 * request as it looks its answer up. Table and log share one mutex, while held answers wait on an
 * atomic flag that release() sets.
 */
#include "tests/support/ScriptedPeer.h"

#include <httplib.h>

ScriptedPeer::ScriptedPeer() : m_server(std::make_unique<httplib::Server>()) {
    const auto handler = [this](const auto& request, auto& response) { serve(request, response); };
    m_server->Get(".*", handler).Post(".*", handler);
    m_port = m_server->bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    waitUntil([this] { return m_server->is_running(); });
}

ScriptedPeer::~ScriptedPeer() {
    // A handler that still waits for release() would keep the server's thread from ending, and
    // join() with it.
    release();
    m_server->stop();
    m_thread.join();
}

void ScriptedPeer::answer(const std::string& name, Answer answer) {
    const std::lock_guard lock(m_mutex);
    m_answers["/" + name] = std::move(answer);
}

std::vector<ScriptedPeer::Asked> ScriptedPeer::asked() const {
    const std::lock_guard lock(m_mutex);
    return m_asked;
}

ScriptedPeer::Answer ScriptedPeer::note(const httplib::Request& request) {
    const std::lock_guard lock(m_mutex);
    m_asked.push_back({request.method, request.path, request.body, {request.headers.begin(), request.headers.end()}});
    return m_answers[request.path];
}

void ScriptedPeer::serve(const httplib::Request& request, httplib::Response& response) {
    // The answer is a copy and note() has let the mutex go, so a held request blocks neither
    // answer() nor asked().
    const Answer answer = note(request);
    if (answer.held) waitUntil([this] { return m_released.load(); });
    response.status = answer.status;
    if (answer.status / 100 == 3) response.set_header("Location", "/elsewhere");
    if (!answer.cut) return response.set_content(answer.body, "application/octet-stream");
    // One byte more is promised than will come: "half" is announced as 5 bytes, 4 are written, and
    // returning false breaks the transfer off.
    response.set_content_provider(answer.body.size() + 1, "application/octet-stream",
                                  [body = answer.body](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size());
                                      return false;
                                  });
}
