#pragma once

#include "core/Log.h"

#include <QDeadlineTimer>

#include <mutex>

namespace kinetra::server {

/// Logs a trouble that may come by the thousand, at most once a minute. Any thread may use it.
class SparingLog {
public:
    void error(const QString& message)
    {
        const std::scoped_lock lock(m_mutex);
        ++m_count;
        if (!m_quiet.hasExpired())
            return;
        m_quiet.setRemainingTime(std::chrono::minutes(1));
        log::error(QString("%1 (%2 so far)").arg(message, QString::number(m_count)));
    }

private:
    std::mutex m_mutex;
    quint64 m_count = 0;
    QDeadlineTimer m_quiet;
};

} // namespace kinetra::server
