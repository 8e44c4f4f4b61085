/*
 * Runs queued tasks on short-lived threads: Init() starts one, ThreadFunc() takes the front task,
 * runs it without the lock and marks its Worker finished, and a later Init() or the destructor
 * joins it. One mutex guards the queue and the workers, and one condition variable wakes whoever
 * waits for a task or for the last thread.
 */
#include "util/ThreadPool.h"

#include <algorithm>

#include "util/ThreadTask.h"

ThreadPool* ThreadPool::getInstance() {
    static ThreadPool pool;
    return &pool;
}

ThreadPool::~ThreadPool() {
    std::unique_lock lock(m_mutex);
    // With the queue empty, a thread that has not yet picked a task finds none and ends.
    m_queue.clear();
    m_taskLeft.notify_all();
    for (const Worker& worker : m_workers) {
        if (worker.task) worker.task->Interrupt();
    }
    m_taskLeft.wait(lock, [this] { return m_threadCount == 0; });
    joinFinished();
}

void ThreadPool::AddTask(ThreadTask* task) {
    std::scoped_lock lock(m_mutex);
    if (task) m_queue.push_back(task);
}

void ThreadPool::RemoveTask(const ThreadTask* task) {
    std::scoped_lock lock(m_mutex);
    std::erase(m_queue, task);
    m_taskLeft.notify_all();
}

ThreadTask* ThreadPool::GetNext() {
    std::scoped_lock lock(m_mutex);
    if (m_queue.empty()) return nullptr;
    ThreadTask* task = m_queue.front();
    m_queue.pop_front();
    return task;
}

void ThreadPool::Init(int) {
    std::scoped_lock lock(m_mutex);
    joinFinished();
    // Built apart and spliced in, so that a thread that fails to start leaves no entry behind.
    std::list<Worker> started(1);
    // The new thread blocks on the mutex until Init() ends, and the splice keeps the reference to
    // its Worker valid.
    started.front().thread = std::thread(&ThreadPool::ThreadFunc, this, std::ref(started.front()));
    m_workers.splice(m_workers.end(), started);
    ++m_threadCount;
}

void ThreadPool::WaitFor(const ThreadTask* task) {
    std::unique_lock lock(m_mutex);
    m_taskLeft.wait(lock, [&] { return !isBusyWith(task); });
}

void ThreadPool::ThreadFunc(Worker& worker) {
    std::unique_lock lock(m_mutex);
    // GetNext() locks again while this thread holds the lock, so the mutex has to be recursive.
    worker.task = GetNext();
    if (worker.task) {
        lock.unlock();
        worker.task->Run();
        lock.lock();
    }
    worker.task = nullptr;
    worker.finished = true;
    --m_threadCount;
    m_taskLeft.notify_all();
}

// Joining under the lock does not stall: a thread sets finished while holding it and does not take
// it again.
void ThreadPool::joinFinished() {
    m_workers.remove_if([](Worker& worker) {
        if (worker.finished) worker.thread.join();
        return worker.finished;
    });
}

bool ThreadPool::isBusyWith(const ThreadTask* task) const {
    // A task that waits for itself from Run() does not count as busy, or it would wait forever.
    const auto runsItElsewhere = [task](const Worker& worker) {
        return worker.task == task && worker.thread.get_id() != std::this_thread::get_id();
    };
    return std::ranges::count(m_queue, task) > 0 || std::ranges::any_of(m_workers, runsItElsewhere);
}
