#pragma once

#include "core/Numbers.h"
#include "server/http/Message.h"
#include "server/storage/Database.h"

#include <QHash>

#include <condition_variable>
#include <deque>
#include <thread>
#include <vector>

namespace kinetra::server {

/// Threads that take jobs from one bounded queue, each with a database connection of its own. The senders'
/// networks take turns, a job at a time, so that one with many jobs waiting holds up another's only by one.
class WorkerPool {
public:
    /// Exactly one of `run` and `refuse` is called. A job is refused when its sender or its network has as
    /// many jobs waiting as one may have, when its deadline comes before its turn, or when the pool is
    /// closed. When the queue is full, the newest job of the network with the most waiting is refused, unless
    /// that network is the newcomer's own, or would have no more than it then.
    struct Job {
        std::function<void(Database&)> run;
        std::function<void()> refuse;
        QDeadlineTimer deadline;
        Sender sender;
        /// Undoes what an earlier job counted, so that a request turned away leaves nothing counted. It takes
        /// no share and comes first, and it runs even once the pool has closed, if submitted before `stop`
        /// or by the pool's own jobs.
        bool undoes = false;
    };

    struct Size {
        int threads = 1;
        int waitingPerThread = 1024;
        int waitingPerSender = intMax;
        int waitingPerNetwork = intMax;
    };

    WorkerPool(Store& store, Size size);
    ~WorkerPool() { stop(); }

    void submit(Job job);

    /// Refuses the jobs that wait, and all later ones, but for those that undo.
    void close();

    /// Closes, and returns when the running jobs and those that undo have ended.
    void stop();

private:
    std::optional<Job> nextJob();
    /// Takes the newest job of a network that has more waiting than the newcomer's would, if the queue is
    /// full.
    std::optional<Job> makeRoomFor(const QByteArray& network);
    qint64 capacity() const;
    qsizetype waitingOf(const QByteArray& network) const;
    void forget(const Job& job);

    const Size m_size;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    /// Each network's jobs, oldest first, and the networks in the order of their turns.
    QHash<QByteArray, std::deque<Job>> m_waiting;
    std::deque<QByteArray> m_turns;
    QHash<QByteArray, int> m_waitingBySender;
    qsizetype m_waitingCount = 0;
    /// Oldest first. They come before the others.
    std::deque<Job> m_undoing;
    bool m_closed = false;
    bool m_stopping = false;
    std::vector<std::jthread> m_threads;
};

} // namespace kinetra::server
