/*
 * Ties a task to the shared pool, for its start and for waiting.
 */
#include "util/ThreadTask.h"

#include <exception>

#include "util/ThreadPool.h"

int ThreadTask::Begin(int) {
    ThreadPool* pool = ThreadPool::getInstance();
    try {
        // Queued before the thread starts, since a thread that finds no task ends.
        pool->AddTask(this);
        pool->Init();
        return 0;
    } catch (const std::exception&) {
        pool->RemoveTask(this);
        return 1;
    }
}

void ThreadTask::Wait() const {
    ThreadPool::getInstance()->WaitFor(this);
}
