#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class HttpMethod { kGet, kPost };

struct HttpRequest {
    /// Plain HTTP when it names no scheme.
    std::string url;
    HttpMethod method = HttpMethod::kGet;
    std::string body;
    /// Never sent; it comes back with the response.
    std::string tag;
    /// For the whole transfer, counted from when its turn comes.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
};

struct HttpResponse {
    std::string tag;
    /// The transfer finished with a 2xx status.
    bool succeeded = false;
    /// 0 when no answer came.
    long status = 0;
    std::string body;
    /// Why it did not succeed.
    std::string error;
};

/// Performs HTTP exchanges one at a time, in the order sent, on a worker thread of its own. It follows no redirect
/// and repeats nothing. All of its operations, and the completions, belong to the main thread.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    HttpClient();
    /// Aborts at once. No completion runs afterwards, not even that of an exchange which had already finished.
    ~HttpClient();

    /// Queues an exchange. The completion comes through the main-thread queue, never from inside this call; it may
    /// send again, or destroy the client.
    void send(HttpRequest request, Completion completion);

    /// Whether any client in the process has an exchange that is queued, under way or finished but not delivered.
    static bool anyPending();

private:
    class Completions;
    class Worker;

    std::shared_ptr<Completions> m_completions;
    std::unique_ptr<Worker> m_worker;
};

}  // namespace engine
