#pragma once

#include "server/storage/Database.h"

#include <condition_variable>
#include <deque>
#include <thread>
#include <vector>

namespace kinetra::server {

/// Threads that take jobs from one bounded queue, each with a database connection of its own.
class WorkerPool {
public:
    /// Exactly one of the two is called: `refuse` if the queue is full, or the pool stops first.
    struct Job {
        std::function<void(Database&)> run;
        std::function<void()> refuse;
    };

    WorkerPool(Store& store, int threads, int waitingPerThread);
    ~WorkerPool() { stop(); }

    void submit(Job job);

    /// Returns when the running jobs have ended.
    void stop();

private:
    std::optional<Job> nextJob();

    const std::size_t m_capacity;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_waiting;
    bool m_stopped = false;
    std::vector<std::jthread> m_threads;
};

} // namespace kinetra::server
