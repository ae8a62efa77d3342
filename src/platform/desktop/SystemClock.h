/*
 * Reads the machine's local time afresh at each call, keeping no state.
 */
#pragma once

#include "platform/Clock.h"

namespace kinetra {

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace kinetra
