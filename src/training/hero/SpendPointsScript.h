#pragma once

#include "training/hero/STATS.h"
#include "training/rules/Experience.h"

namespace kinetra {

/// The screen on which stat points are spent. Its base is named in full for the sake of qmllint.
class SpendPointsScript : public kinetra::STATS {
    KINETRA_COMPONENT
    KINETRA_SHOWN(bool, StatsDescriptionBox)
    KINETRA_SHOWN(QString, StatName)
    KINETRA_SHOWN(QString, StatDescription)

public:
    using STATS::STATS;

    Q_INVOKABLE void AddStrength() { spendPoint(record(), &LevelData::Strength); }
    Q_INVOKABLE void AddAgility() { spendPoint(record(), &LevelData::Agility); }
    Q_INVOKABLE void AddSense() { spendPoint(record(), &LevelData::Sense); }
    Q_INVOKABLE void AddStamina() { spendPoint(record(), &LevelData::Stamina); }
    Q_INVOKABLE void AddIntelligence() { spendPoint(record(), &LevelData::Intelligence); }

    Q_INVOKABLE void ViewStatInfo(const QString& Stat);
    Q_INVOKABLE void CloseDescriptionBox() { StatsDescriptionBox = false; }
};

} // namespace kinetra
