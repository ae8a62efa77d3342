/*
 * Keeps the hero's energy between its maximum and the points that come back with time.
 * regainEnergy turns the time since the stamp into points and moves the stamp on by just the hours
 * it used. The other functions rest on missingEnergy, one point of which stands for one hour of
 * waiting.
 */
#include "world/rules/Energy.h"

#include "core/Calendar.h"
#include "core/Numbers.h"
#include "record/TitleEffect.h"

namespace kinetra {
namespace {

constexpr qint64 secondsPerPoint = 3600;

qint64 missingEnergy(const LevelData& record)
{
    return qint64{maxEnergy(record)} - record.Energy;
}

} // namespace

int maxEnergy(const LevelData& record)
{
    return titleEffect(record) == TitleEffect::ExtraEnergy ? 10 : 5;
}

void regainEnergy(LevelData& record, const QDateTime& now)
{
    // Lowering energy to the maximum first, as after losing the title, keeps missingEnergy from
    // going below 0, which clamp needs for its upper bound.
    record.Energy = std::min(record.Energy, maxEnergy(record));
    const auto stamp = fromTimeStamp(record.LastTimeEnergyUsed);
    // Without a readable stamp nothing is gained, and the count starts now.
    if (!stamp) {
        record.LastTimeEnergyUsed = toTimeStamp(now);
        return;
    }

    // With 1 of 5 points and 2.5 hours gone, the gain is 2; the stamp then moves on 2 hours, and
    // the half hour still counts.
    const qint64 gain = std::clamp<qint64>(stamp->secsTo(now) / secondsPerPoint, 0, missingEnergy(record));
    addTo(record.Energy, gain);
    // A stamp in the future, left by a clock that was set back, would hold the next point up.
    if (lacksEnergy(record))
        record.LastTimeEnergyUsed = toTimeStamp(std::min(stamp->addSecs(gain * secondsPerPoint), now));
}

bool lacksEnergy(const LevelData& record)
{
    return missingEnergy(record) > 0;
}

void gainEnergyPoint(LevelData& record)
{
    if (lacksEnergy(record))
        ++record.Energy;
}

QString energyText(const LevelData& record)
{
    const QString meter = "Energy [" + outOf(record.Energy, maxEnergy(record)) + ']';
    const qint64 hours = missingEnergy(record);
    return hours > 0 ? meter + QString(" >%1 Hours Till Full").arg(hours) : meter;
}

} // namespace kinetra
