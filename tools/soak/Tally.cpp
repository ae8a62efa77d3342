/*
 * Reports a trial's counts before judging them, so a failing trial still shows how far it got.
 */
#include "soak/Tally.h"

#include "journey/Failure.h"

#include <cstdio>

namespace kinetra::soak {

void Tally::close(bool isFull, const QStringList& aims) const
{
    QStringList counts;
    QStringList missed;
    for (const QString& aim : aims) {
        // value() gives 0 for an aim never counted, without adding it.
        counts << QString("%1: %2").arg(aim).arg(m_counts.value(aim));
        if (!m_counts.contains(aim))
            missed << aim;
    }
    std::puts(qUtf8Printable("Reached " + counts.join(", ")));
    journey::require(!isFull || missed.isEmpty(), "the trial never reached " + missed.join(", "));
}

} // namespace kinetra::soak
