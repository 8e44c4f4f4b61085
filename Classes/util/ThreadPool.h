#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <list>
#include <thread>

#include "util/QelMutex.h"

class ThreadTask;

/// A queue of borrowed tasks and the threads that run them. Each thread takes the oldest task, runs it and ends. No
/// thread outlives the pool. Any thread may use it.
class ThreadPool {
public:
    static ThreadPool* getInstance();
    ~ThreadPool();

    /// A null task is ignored.
    void AddTask(ThreadTask* task);
    /// Takes a task that has not started out of the queue.
    void RemoveTask(const ThreadTask* task);
    /// Takes the oldest task out of the queue; null when there is none.
    ThreadTask* GetNext();
    /// Starts one thread; throws when the system refuses. The argument is not used.
    void Init(int = 0);
    /// Returns when the task is neither queued nor running on another thread.
    void WaitFor(const ThreadTask* task);

    void Lock() { m_mutex.lock(); }
    void UnLock() { m_mutex.unlock(); }
    int GetThreadNember() const { return m_threadCount; }

private:
    struct Worker {
        std::thread thread;
        ThreadTask* task = nullptr;
        bool finished = false;
    };

    void ThreadFunc(Worker& worker);
    void joinFinished();
    bool isBusyWith(const ThreadTask* task) const;

    QelMutex m_mutex;
    std::condition_variable_any m_taskLeft;
    std::deque<ThreadTask*> m_queue;
    std::list<Worker> m_workers;
    std::atomic<int> m_threadCount = 0;
};
