#pragma once

#include "record/LevelData.h"

#include <QDate>

namespace kinetra {

/// On a new date, clears the key hunt and unsets the weekday names by which the shop, the specials and the
/// side challenges tell that they have had their day. Left alone, those would hold again a week later.
void turnDayKeys(LevelData& record, QDate today);

} // namespace kinetra
