#pragma once

#include "core/Numbers.h"
#include "server/storage/Database.h"

#include <QHash>

#include <condition_variable>
#include <deque>
#include <thread>
#include <vector>

namespace kinetra::server {

/// Threads that take jobs from one bounded queue, each with a database connection of its own.
class WorkerPool {
public:
    /// Exactly one of `run` and `refuse` is called. A job is refused when the queue is full, when its sender
    /// has as many jobs waiting as one may have, when its deadline comes before its turn, or when the pool is
    /// closed.
    struct Job {
        std::function<void(Database&)> run;
        std::function<void()> refuse;
        QDeadlineTimer deadline;
        QByteArray sender;
    };

    struct Size {
        int threads = 1;
        int waitingPerThread = 1024;
        int waitingPerSender = intMax;
    };

    WorkerPool(Store& store, Size size);
    ~WorkerPool() { stop(); }

    void submit(Job job);

    /// Refuses the jobs that wait, and all later ones.
    void close();

    /// Closes, and returns when the running jobs have ended.
    void stop();

private:
    std::optional<Job> nextJob();

    const Size m_size;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_waiting;
    QHash<QByteArray, int> m_waitingBySender;
    bool m_closed = false;
    std::vector<std::jthread> m_threads;
};

} // namespace kinetra::server
