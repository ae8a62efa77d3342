/*
 * Turns the event numbers in the player's record into a theme, a workout and a boss flag. An
 * unknown number leaves a null pointer, which the two text methods show as "None".
 */
#include "world/rules/OnlineEvent.h"

namespace kinetra {
namespace {

// In the order of the server's numbers, which start at 1.
constexpr std::array<EventWorkout, 4> workouts{{
    {"Fullbody Exercises", {"Push-Ups", "Squats", "Sip-Ups"}},
    {"Upper Body Exercises", {"Push-Ups", "Wide Arm Push-Ups", "Climbing Plank"}},
    {"Core/Abs Exercises", {"Crunches", "Sit-Ups", "Russian Twists"}},
    {"Legs Exercises", {"Squats", "Lunges", "Glute Bridge"}},
}};

} // namespace

QString OnlineEvent::EventThemeType() const
{
    return theme ? theme->name + (isBoss ? " Boss" : " Raid") : QString("None");
}

QString OnlineEvent::ExerciseType() const
{
    return workout ? workout->name : "None";
}

OnlineEvent currentEvent(const LevelData& record, const Catalogue& catalogue)
{
    const int type = record.ExerciseTypeID;
    // The theme points into the catalogue, which must therefore outlive the event.
    return {.theme = catalogue.eventThemes.find(record.EventThemeID),
            .workout = type >= 1 && type <= std::ssize(workouts) ? &workouts[type - 1] : nullptr,
            .isBoss = record.IsBoss};
}

} // namespace kinetra
