#include "server/storage/WorkerPool.h"

namespace kinetra::server {

WorkerPool::WorkerPool(Store& store, Size size) : m_size(size)
{
    for (int count = 0; count < size.threads; ++count) {
        m_threads.emplace_back([this, &store] {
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
    if (m_waitingBySender.value(job.sender) >= m_size.waitingPerSender || m_closed ||
        std::ssize(m_waiting) >= qint64{m_size.threads} * m_size.waitingPerThread) {
        lock.unlock();
        return job.refuse();
    }
    ++m_waitingBySender[job.sender];
    m_waiting.push_back(std::move(job));
    lock.unlock();
    m_changed.notify_one();
}

void WorkerPool::close()
{
    std::deque<Job> abandoned;
    {
        const std::scoped_lock lock(m_mutex);
        m_closed = true;
        abandoned.swap(m_waiting);
        m_waitingBySender.clear();
    }
    m_changed.notify_all();
    for (const Job& job : abandoned)
        job.refuse();
}

void WorkerPool::stop()
{
    close();
    m_threads.clear();
}

std::optional<WorkerPool::Job> WorkerPool::nextJob()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_closed || !m_waiting.empty(); });
    if (m_closed)
        return std::nullopt;
    Job job = std::move(m_waiting.front());
    m_waiting.pop_front();
    if (--m_waitingBySender[job.sender] == 0)
        m_waitingBySender.remove(job.sender);
    return job;
}

} // namespace kinetra::server
