/*
 * A thread checks the deadline five times a second and, once it has passed, shuts the connection
 * down, which ends a blocked read on the owner's descriptor too.
 */
#include "server/storage/Watchdog.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kinetra::server {

Watchdog::Watchdog(int socket)
    : m_socket(fcntl(socket, F_DUPFD_CLOEXEC, 0)),
      m_thread([this](const std::stop_token& stop) { watch(stop); })
{
}

Watchdog::~Watchdog()
{
    // Assigning an empty thread stops and joins the old one, so the descriptor is not closed while
    // `watch` may still use it.
    m_thread = {};
    ::close(m_socket);
}

void Watchdog::cutAt(QDeadlineTimer deadline)
{
    const std::scoped_lock lock(m_mutex);
    m_deadline = deadline;
}

void Watchdog::watch(const std::stop_token& stop)
{
    // Looking now and then is cheaper than being woken for every transaction.
    constexpr std::chrono::milliseconds interval(200);
    std::unique_lock lock(m_mutex);
    while (!m_nap.wait_for(lock, stop, interval, [&stop] { return stop.stop_requested(); })) {
        if (m_deadline.hasExpired())
            ::shutdown(m_socket, SHUT_RDWR);
    }
}

} // namespace kinetra::server
