#pragma once

#include <QDeadlineTimer>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace kinetra::server {

/// Cuts a socket on which a thread is still waiting at its deadline. PostgreSQL's client library has no time
/// limit of its own, and would wait on a frozen connection for ever.
class Watchdog {
public:
    explicit Watchdog(int socket);
    ~Watchdog();
    Q_DISABLE_COPY_MOVE(Watchdog)

    /// Replaces the last deadline. `QDeadlineTimer::Forever` lets the socket rest.
    void cutAt(QDeadlineTimer deadline);

private:
    void watch(const std::stop_token& stop);

    /// A duplicate, because the owner may close its own at any time, and the number then goes to another.
    const int m_socket;
    std::mutex m_mutex;
    std::condition_variable_any m_nap;
    QDeadlineTimer m_deadline = QDeadlineTimer::Forever;
    std::jthread m_thread;
};

} // namespace kinetra::server
