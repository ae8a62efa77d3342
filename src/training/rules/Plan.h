#pragma once

#include "record/LevelData.h"

#include <array>

namespace kinetra {

/// The fields of one of the four exercises of the daily plan.
struct Slot {
    int LevelData::*exercise;
    int LevelData::*target;
    float LevelData::*experience;
    int LevelData::*countToday;
    int LevelData::*countEver;
    QString LevelData::*restName;
    int LevelData::*restTarget;
};

inline constexpr int slotCount = 4;
extern const std::array<Slot, slotCount> dailySlots;

/// A run of the exercise catalogue.
struct Family {
    int first;
    int last;

    constexpr bool holds(int exercise) const { return exercise >= first && exercise <= last; }
};

namespace family {
inline constexpr Family push{0, 7};
inline constexpr Family abs{8, 15};
inline constexpr Family legs{16, 23};
inline constexpr Family pull{24, 31};
inline constexpr Family skills{32, 47};
inline constexpr Family cardio{48, 57};
inline constexpr Family weights{58, 78};
inline constexpr Family all{0, exerciseCount - 1};
} // namespace family

/// Repetitions are logged and planned by fives, cardio by single units.
constexpr int stepOf(int exercise)
{
    return family::cardio.holds(exercise) ? 1 : 5;
}

/// Neither the picker nor more weight training raises a target that has reached this.
inline constexpr int highestTarget = 200;

struct Preset {
    const char* name;
    std::array<int, slotCount> exercises;
    std::array<int, slotCount> targets;
};

namespace preset {
inline constexpr Preset easy{"Easy", {1, 10, 19, 49}, {30, 60, 40, 1}};
inline constexpr Preset medium{"Medium", {3, 11, 19, 49}, {50, 50, 50, 2}};
inline constexpr Preset hard{"Hard", {4, 12, 19, 51}, {60, 60, 80, 2}};
inline constexpr Preset easyClassic{"Easy Classic", {3, 12, 19, 51}, {60, 60, 60, 5}};
inline constexpr Preset classic{"Classic", {3, 12, 19, 51}, {100, 100, 100, 10}};
} // namespace preset

void applyPreset(LevelData& record, const Preset& preset);

/// Puts the exercise into the slot, with a target of 0.
void chooseExercise(LevelData& record, const Slot& slot, int exercise);
void raiseTarget(LevelData& record, const Slot& slot);
void lowerTarget(LevelData& record, const Slot& slot);

bool hasAllExercises(const LevelData& record);
bool hasAllTargets(const LevelData& record);
bool hasCompletePlan(const LevelData& record);

/// Takes over the draft's exercises and targets, and prices the day.
void adoptPlan(LevelData& record, const LevelData& draft);

/// Stores the days, Monday first, on which the hero rests. That uses up a change that was paid for.
void adoptRestDays(LevelData& record, const std::array<bool, 7>& rests);

/// Works out the experience of a day from the plan and the streak, and stores it.
void priceTheDay(LevelData& record);

} // namespace kinetra
