/*
 * Carries out the two answers to the reward that LevelUp flags at every fifth level. Both walk the
 * daily slots, change those that qualify, and call settleChoice once if at least one did, which
 * reprices the day and closes the choice.
 */
#include "training/rules/Hardening.h"

#include "core/Numbers.h"
#include "training/rules/Plan.h"

#include <QLocale>

namespace kinetra {
namespace {

bool hasHarderVariant(const LevelData& record, int exercise)
{
    static const QStringList kinds{"canUpgrade", "finalUpgrade", "advUpgrade", "caliUpgrade"};
    // The harder variant is simply the next exercise in the catalogue, so the catalogue's order
    // matters here.
    return kinds.contains(record.ExerciseDetails.value(exercise)) && isExercise(exercise + 1);
}

bool takesMoreRepetitions(int exercise, int target)
{
    // Weights stop at 200, so 195 still rises once. The other families except cardio have no
    // ceiling here.
    if (family::weights.holds(exercise))
        return target < highestTarget;
    return isExercise(exercise) && !family::cardio.holds(exercise);
}

void settleChoice(LevelData& record, const QDateTime& now, const QString& description)
{
    priceTheDay(record);
    record.LevelUpReward = false;
    record.ChangesDate << QLocale::system().toString(now, QLocale::ShortFormat);
    record.ChangesName << "Leveled Up 5 Levels";
    record.ChangesDescription << description;
}

} // namespace

bool moveExercisesOn(LevelData& record, const QDateTime& now)
{
    bool changed = false;
    for (const Slot& slot : dailySlots) {
        if (hasHarderVariant(record, record.*slot.exercise)) {
            ++(record.*slot.exercise);
            // Integer division, so a target of 25 becomes 12.
            record.*slot.target /= 2;
            changed = true;
        }
    }
    if (changed)
        settleChoice(record, now, "Progressed Exercises by one progression");
    return changed;
}

bool addFiveRepetitions(LevelData& record, const QDateTime& now)
{
    bool changed = false;
    for (const Slot& slot : dailySlots) {
        if (takesMoreRepetitions(record.*slot.exercise, record.*slot.target)) {
            addTo(record.*slot.target, 5);
            changed = true;
        }
    }
    if (changed)
        settleChoice(record, now, "5 reps added to each of your applicable dailies");
    return changed;
}

} // namespace kinetra
