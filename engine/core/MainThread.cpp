/*
 * Keeps a queue of closures under a mutex; runPending() takes the whole queue at once and runs it
 * without the lock, so work that posts more neither deadlocks nor extends the batch being run.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

namespace engine {

namespace {

std::mutex g_mutex;
std::vector<std::function<void()>> g_pending;

std::vector<std::function<void()>> takePending() {
    std::vector<std::function<void()>> taken;
    const std::scoped_lock lock(g_mutex);
    taken.swap(g_pending);
    return taken;
}

}  // namespace

void MainThread::post(std::function<void()> work) {
    const std::scoped_lock lock(g_mutex);
    g_pending.push_back(std::move(work));
}

bool MainThread::runPending() {
    const auto batch = takePending();
    for (const auto& work : batch) work();
    return !batch.empty();
}

void MainThread::discardPending() {
    takePending();
}

}  // namespace engine
