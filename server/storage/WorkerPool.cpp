#include "server/storage/WorkerPool.h"

namespace kinetra::server {

WorkerPool::WorkerPool(Store& store, int threads, int waitingPerThread)
    : m_capacity(static_cast<std::size_t>(threads) * waitingPerThread)
{
    for (int count = 0; count < threads; ++count) {
        m_threads.emplace_back([this, &store] {
            Database database(store);
            while (const auto job = nextJob())
                job->run(database);
        });
    }
}

void WorkerPool::submit(Job job)
{
    std::unique_lock lock(m_mutex);
    if (m_stopped || m_waiting.size() >= m_capacity) {
        lock.unlock();
        return job.refuse();
    }
    m_waiting.push_back(std::move(job));
    lock.unlock();
    m_changed.notify_one();
}

void WorkerPool::stop()
{
    std::deque<Job> abandoned;
    {
        const std::scoped_lock lock(m_mutex);
        m_stopped = true;
        abandoned.swap(m_waiting);
    }
    m_changed.notify_all();
    for (const Job& job : abandoned)
        job.refuse();
    m_threads.clear();
}

std::optional<WorkerPool::Job> WorkerPool::nextJob()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_stopped || !m_waiting.empty(); });
    if (m_stopped)
        return std::nullopt;
    Job job = std::move(m_waiting.front());
    m_waiting.pop_front();
    return job;
}

} // namespace kinetra::server
