#include "core/Numbers.h"

namespace kinetra {

QString formatted(float value)
{
    // Adding 0 turns a negative zero into a plain one.
    return QString::number(value + 0.0F, 'G', 7);
}

QString outOf(int value, int maximum)
{
    return QString("%1/%2").arg(value).arg(maximum);
}

} // namespace kinetra
