#pragma once

/// A piece of work that runs on a thread of its own. The pool only borrows it: its owner must make Run() return, and
/// Wait() for that, before destroying it.
class ThreadTask {
public:
    virtual ~ThreadTask() = default;

    virtual int Run() { return 0; }
    /// For the owner's use; the pool does not call it.
    virtual int OnEnd() { return 0; }
    /// Asks Run() to return soon. The pool calls it for a task that is still running when the program ends.
    virtual void Interrupt() {}

    /// Queues the task and starts one pool thread; 0, or 1 when no thread could be started. The argument is not used.
    int Begin(int = 0);
    /// Returns when the task is neither queued nor running on another thread.
    void Wait() const;
};
