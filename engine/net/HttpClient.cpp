/*
 * Runs HTTP exchanges on a worker thread and brings their results back to the main thread. send()
 * stores the completion under a new ticket and queues a job with that ticket; the worker performs
 * the job and posts the response, and the posted closure takes the completion out and calls it.
 * Only tickets, requests and responses cross between the threads.
 */
#include "engine/net/HttpClient.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/net/HttpTransfer.h"

namespace engine {

namespace {

using Ticket = uint64_t;

struct Job {
    Ticket ticket;
    HttpRequest request;
};

size_t pendingInProcess = 0;

}  // namespace

/// The completions of a client's exchanges. They hold engine objects, so they never leave the main thread; the worker
/// knows each by its ticket.
class HttpClient::Completions {
public:
    // Exchanges dropped with their client must leave the count, or anyPending() would stay true.
    ~Completions() { pendingInProcess -= m_waiting.size(); }

    Ticket add(Completion completion) {
        m_waiting.emplace(++m_lastTicket, std::move(completion));
        ++pendingInProcess;
        return m_lastTicket;
    }

    Completion take(Ticket ticket) {
        // A ticket can be taken only once, since its entry is removed here.
        --pendingInProcess;
        return std::move(m_waiting.extract(ticket).mapped());
    }

private:
    std::map<Ticket, Completion> m_waiting;
    Ticket m_lastTicket = 0;
};

class HttpClient::Worker {
public:
    // Members are built in the order declared, so the thread starts only when the queue and its
    // mutex exist.
    explicit Worker(std::weak_ptr<Completions> completions)
        : m_completions(std::move(completions)), m_thread([this](std::stop_token stop) { run(stop); }) {}

    ~Worker() {
        // The stop comes before the abort, so that run() does not deliver the failed response
        // which the abort produces. It also wakes a worker that is waiting for a job.
        m_thread.request_stop();
        m_transfer.abort();
    }

    void add(Job job) {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        m_added.notify_one();
    }

private:
    void run(const std::stop_token& stop) {
        while (const auto job = waitForJob(stop)) {
            HttpResponse response = m_transfer.perform(job->request);
            if (!stop.stop_requested()) deliver(job->ticket, std::move(response));
        }
    }

    std::optional<Job> waitForJob(const std::stop_token& stop) {
        std::unique_lock lock(m_mutex);
        m_added.wait(lock, stop, [this] { return !m_jobs.empty(); });
        // A stop wins over jobs still in the queue, which are then never performed.
        if (stop.stop_requested()) return std::nullopt;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        return job;
    }

    void deliver(Ticket ticket, HttpResponse response) {
        MainThread::post([completions = m_completions, ticket, response = std::move(response)] {
            // The closure holds its own weak pointer because the worker may be gone when it runs.
            // Expired means that the client was destroyed.
            if (completions.expired()) return;
            // The completion is moved into a local before the call, so it survives even if it
            // destroys the client.
            const Completion completion = completions.lock()->take(ticket);
            if (completion) completion(response);
        });
    }

    const std::weak_ptr<Completions> m_completions;
    HttpTransfer m_transfer;
    std::mutex m_mutex;
    std::condition_variable_any m_added;
    std::deque<Job> m_jobs;
    // Last, so that it is joined before anything that it uses is destroyed.
    std::jthread m_thread;
};

HttpClient::HttpClient()
    : m_completions(std::make_shared<Completions>()), m_worker(std::make_unique<Worker>(m_completions)) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Completion completion) {
    m_worker->add({m_completions->add(std::move(completion)), std::move(request)});
}

bool HttpClient::anyPending() {
    return pendingInProcess > 0;
}

}  // namespace engine
