/*
 * Jobs go from `submit` through a queue for each network to the worker threads, which run them or,
 * if they are late, refuse them. One mutex guards the queues, the turns and the counts, which must
 * change together: a network stands in `m_turns` exactly once while it has jobs waiting. Callbacks
 * are called without the mutex, so they may submit further jobs.
 */
#include "server/storage/WorkerPool.h"

namespace kinetra::server {

WorkerPool::WorkerPool(Store& store, Size size) : m_size(size)
{
    for (int count = 0; count < size.threads; ++count) {
        m_threads.emplace_back([this, &store] {
            // Made inside the thread, because Qt lets a connection be used only by the thread that
            // created it.
            Database database(store);
            while (const auto job = nextJob()) {
                database.finishBy(job->deadline);
                if (job->deadline.hasExpired())
                    job->refuse();
                else
                    job->run(database);
            }
        });
    }
}

void WorkerPool::submit(Job job)
{
    std::unique_lock lock(m_mutex);
    if (job.undoes) {
        m_undoing.push_back(std::move(job));
        lock.unlock();
        return m_changed.notify_one();
    }
    if (m_closed || m_waitingBySender.value(job.sender.address) >= m_size.waitingPerSender ||
        waitingOf(job.sender.network) >= m_size.waitingPerNetwork) {
        lock.unlock();
        return job.refuse();
    }
    std::optional<Job> displaced = makeRoomFor(job.sender.network);
    if (m_waitingCount >= capacity()) {
        lock.unlock();
        return job.refuse();
    }

    ++m_waitingBySender[job.sender.address];
    ++m_waitingCount;
    std::deque<Job>& queue = m_waiting[job.sender.network];
    // A network that already has jobs waiting has its turn; a second entry would give it two in
    // each round.
    if (queue.empty())
        m_turns.push_back(job.sender.network);
    queue.push_back(std::move(job));
    lock.unlock();
    m_changed.notify_one();
    if (displaced)
        displaced->refuse();
}

std::optional<WorkerPool::Job> WorkerPool::makeRoomFor(const QByteArray& network)
{
    if (m_waitingCount < capacity())
        return std::nullopt;
    const qsizetype own = waitingOf(network);
    auto biggest = m_waiting.end();
    for (auto queue = m_waiting.begin(); queue != m_waiting.end(); ++queue) {
        // If the newcomer's network has 2 waiting, it would have 3, so another must have at least
        // 4 and keeps 3. The queue that loses a job thus never becomes empty, and its turn stays
        // valid.
        if (std::ssize(*queue) > own + 1 && (biggest == m_waiting.end() || queue->size() > biggest->size()))
            biggest = queue;
    }
    if (biggest == m_waiting.end())
        return std::nullopt;
    Job newest = std::move(biggest->back());
    biggest->pop_back();
    forget(newest);
    return newest;
}

qint64 WorkerPool::capacity() const
{
    // Widened before multiplying, so that large sizes do not overflow an int.
    return qint64{m_size.threads} * m_size.waitingPerThread;
}

qsizetype WorkerPool::waitingOf(const QByteArray& network) const
{
    const auto queue = m_waiting.constFind(network);
    return queue == m_waiting.cend() ? 0 : queue->size();
}

void WorkerPool::forget(const Job& job)
{
    --m_waitingCount;
    // Dropped at zero, or the table would grow with every address ever seen.
    if (--m_waitingBySender[job.sender.address] == 0)
        m_waitingBySender.remove(job.sender.address);
}

void WorkerPool::close()
{
    QHash<QByteArray, std::deque<Job>> abandoned;
    {
        const std::scoped_lock lock(m_mutex);
        m_closed = true;
        // Taken out under the lock, so that the jobs can be refused after it is released.
        abandoned.swap(m_waiting);
        m_turns.clear();
        m_waitingBySender.clear();
        m_waitingCount = 0;
    }
    m_changed.notify_all();
    for (const std::deque<Job>& queue : std::as_const(abandoned)) {
        for (const Job& job : queue)
            job.refuse();
    }
}

void WorkerPool::stop()
{
    close();
    {
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    // Destroying the threads joins them. Each leaves its loop only when `nextJob` finds nothing
    // more to undo.
    m_threads.clear();
}

std::optional<WorkerPool::Job> WorkerPool::nextJob()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_stopping || !m_undoing.empty() || m_waitingCount > 0; });
    if (!m_undoing.empty()) {
        Job job = std::move(m_undoing.front());
        m_undoing.pop_front();
        return job;
    }
    // Woken with nothing waiting, so the pool is stopping and the thread may end.
    if (m_waitingCount == 0)
        return std::nullopt;
    // Copied, since the entry is popped next. If one network has three jobs and another one, the
    // order is first, second, first, first.
    const QByteArray network = m_turns.front();
    m_turns.pop_front();
    std::deque<Job>& queue = m_waiting[network];
    Job job = std::move(queue.front());
    queue.pop_front();
    if (queue.empty())
        m_waiting.remove(network);
    else
        m_turns.push_back(network);
    forget(job);
    return job;
}

} // namespace kinetra::server
