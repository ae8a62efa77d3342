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
    enum class Unserved {
        /// The queue is full, the job's deadline came before its turn, or the pool is closed.
        Busy,
        /// Its sender has as many jobs waiting as one may have.
        Greedy,
    };

    /// Exactly one of `run` and `refuse` is called.
    struct Job {
        std::function<void(Database&)> run;
        std::function<void(Unserved)> refuse;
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
