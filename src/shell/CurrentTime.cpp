/*
 * Writes the countdown to midnight and the clock time into the record at each frame.
 */
#include "shell/CurrentTime.h"

namespace kinetra {

void CurrentTime::frame()
{
    const QDateTime time = now();
    // Measured to the real start of tomorrow, so days with a clock change come out right.
    const qint64 left = time.date().addDays(1).startOfDay().toSecsSinceEpoch() - time.toSecsSinceEpoch();
    // Parts are not padded: 3725 seconds give "1:2:5".
    record().DisplayTime = QString("%1:%2:%3").arg(left / 3600).arg(left / 60 % 60).arg(left % 60);

    const QTime clock = time.time();
    record().StoreTime = QString("%1%2%3").arg(clock.hour()).arg(clock.minute()).arg(clock.second());
    Text = record().DisplayTime;
}

} // namespace kinetra
