#include "util/ThreadPool.h"

#include <gtest/gtest.h>

#include <latch>
#include <set>

#include "util/ThreadTask.h"

namespace {

/// Runs until it is told to stop.
struct LoopingTask : ThreadTask {
    int Run() override {
        thread = std::this_thread::get_id();
        ++runs;
        started.count_down();
        while (!stop) std::this_thread::yield();
        ended = true;
        return 0;
    }
    void Interrupt() override { stop = true; }

    std::latch started{1};
    std::atomic<bool> stop = false;
    // Plain on purpose: the thread sanitizer checks that waiting for the task makes them safe to read.
    std::thread::id thread;
    int runs = 0;
    bool ended = false;
};

TEST(ThreadPool, RunsEachTaskOnceOnAThreadOfItsOwn) {
    LoopingTask tasks[3];
    for (LoopingTask& task : tasks) ASSERT_EQ(task.Begin(), 0);
    for (LoopingTask& task : tasks) task.started.wait();
    EXPECT_EQ(ThreadPool::getInstance()->GetThreadNember(), 3);

    std::set<std::thread::id> threads;
    for (LoopingTask& task : tasks) {
        task.stop = true;
        task.Wait();
        EXPECT_TRUE(task.ended);
        EXPECT_EQ(task.runs, 1);
        threads.insert(task.thread);
    }
    EXPECT_EQ(threads.size(), 3u);
    EXPECT_EQ(ThreadPool::getInstance()->GetThreadNember(), 0);
}

TEST(ThreadPool, WaitingCoversATaskThatHasNotStartedYet) {
    for (int round = 0; round < 100; ++round) {
        LoopingTask task;
        task.stop = true;
        task.Begin();
        task.Wait();
        ASSERT_TRUE(task.ended);
    }
}

TEST(ThreadPool, NoThreadOutlivesIt) {
    LoopingTask task;
    {
        ThreadPool pool;
        pool.AddTask(&task);
        pool.Init();
        pool.Init();  // finds nothing to do
        task.started.wait();
    }
    EXPECT_TRUE(task.ended);
}

TEST(ThreadPool, ATaskTakenOutBeforeItStartsIsNeitherRunNorWaitedFor) {
    LoopingTask refused;
    LoopingTask kept;
    ThreadPool pool;
    pool.AddTask(&refused);
    pool.AddTask(&kept);
    pool.RemoveTask(&refused);
    pool.WaitFor(&refused);
    EXPECT_EQ(pool.GetNext(), &kept);
    EXPECT_EQ(pool.GetNext(), nullptr);
    EXPECT_EQ(refused.runs, 0);
}

}  // namespace
