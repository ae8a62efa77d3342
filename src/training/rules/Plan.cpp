/*
 * Edits the four-slot plan and works out what a day of it pays. The fields are reached through the
 * member pointers in dailySlots, so one loop serves all four slots. Picking exercises and targets
 * leaves XPamount as it is until priceTheDay runs, which adoptPlan sees to after copying a draft.
 */
#include "training/rules/Plan.h"

#include "core/Calendar.h"
#include "core/Numbers.h"

namespace kinetra {

using R = LevelData;
// A row's position is its slot number: presets fill the slots in this order, and on rest days
// taskOf gives the last one a step of 1.
const std::array<Slot, slotCount> dailySlots{{
    {&R::Exercise1, &R::Task1count, &R::XPamount1, &R::PushUps, &R::pushCount, &R::Task1nameBreak,
     &R::Task1countBreak},
    {&R::Exercise2, &R::Task2count, &R::XPamount2, &R::SitUps, &R::absCount, &R::Task2nameBreak,
     &R::Task2countBreak},
    {&R::Exercise3, &R::Task3count, &R::XPamount3, &R::Squats, &R::legsCount, &R::Task3nameBreak,
     &R::Task3countBreak},
    {&R::Exercise4, &R::Task4count, &R::XPamount4, &R::Run, &R::cardioCount, &R::Task4nameBreak,
     &R::Task4countBreak},
}};

void applyPreset(LevelData& record, const Preset& preset)
{
    for (int index = 0; index < slotCount; ++index) {
        record.*dailySlots[index].exercise = preset.exercises[index];
        record.*dailySlots[index].target = preset.targets[index];
    }
}

void chooseExercise(LevelData& record, const Slot& slot, int exercise)
{
    if (!isExercise(exercise))
        return;
    record.*slot.exercise = exercise;
    // hasAllTargets rejects 0, so the plan stays incomplete until a target is picked.
    record.*slot.target = 0;
}

void raiseTarget(LevelData& record, const Slot& slot)
{
    constexpr int highestCardioTarget = 25;
    const int exercise = record.*slot.exercise;
    // The limit is tested before the step is added, so 195 becomes 200 but 198 becomes 203.
    if (record.*slot.target < (family::cardio.holds(exercise) ? highestCardioTarget : highestTarget))
        record.*slot.target += stepOf(exercise);
}

void lowerTarget(LevelData& record, const Slot& slot)
{
    const int step = stepOf(record.*slot.exercise);
    // Lifting the target to at least one step first keeps the result from falling below 0: 3 with
    // a step of 5 gives 0.
    record.*slot.target = std::max(record.*slot.target, step) - step;
}

bool hasAllExercises(const LevelData& record)
{
    return std::ranges::all_of(dailySlots,
                               [&](const Slot& slot) { return isExercise(record.*slot.exercise); });
}

bool hasAllTargets(const LevelData& record)
{
    return std::ranges::all_of(dailySlots, [&](const Slot& slot) { return record.*slot.target >= 1; });
}

bool hasCompletePlan(const LevelData& record)
{
    return hasAllExercises(record) && hasAllTargets(record);
}

void adoptPlan(LevelData& record, const LevelData& draft)
{
    for (const Slot& slot : dailySlots) {
        record.*slot.exercise = draft.*slot.exercise;
        record.*slot.target = draft.*slot.target;
    }
    priceTheDay(record);
}

void adoptRestDays(LevelData& record, const std::array<bool, 7>& rests)
{
    record.RestDays.clear();
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        // Qt numbers Monday as 1, so the subtraction maps it to entry 0.
        if (rests[day - Qt::Monday])
            record.RestDays << weekdayName(day);
    }
    record.ChangingRestDays = false;
}

// Slots worth 100 together give a base of 120, and a streak of 5 raises that by half to 180. Run
// this after a change of plan or streak, as the stored price does not follow by itself.
void priceTheDay(LevelData& record)
{
    float sum = 0;
    for (const Slot& slot : dailySlots) {
        const float each = record.AvailableExercisesXP.value(record.*slot.exercise);
        record.*slot.experience = asFloat(truncated(each * asFloat(record.*slot.target)));
        sum += record.*slot.experience;
    }
    // This one product is in double precision.
    const int base = truncated(static_cast<double>(sum) * 1.2);
    record.XPamount = truncated((asFloat(record.Streak) / 10 + 1) * asFloat(base));
}

} // namespace kinetra
