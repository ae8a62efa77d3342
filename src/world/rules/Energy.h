#pragma once

#include "record/LevelData.h"

#include <QDateTime>

namespace kinetra {

int maxEnergy(const LevelData& record);

/// Gives one point for each whole hour since the stamp, up to the maximum. An hour that has begun is kept.
void regainEnergy(LevelData& record, const QDateTime& now);

bool lacksEnergy(const LevelData& record);

/// An advert's reward: one point, up to the maximum.
void gainEnergyPoint(LevelData& record);

/// "Energy [3/5] >2 Hours Till Full"
QString energyText(const LevelData& record);

} // namespace kinetra
