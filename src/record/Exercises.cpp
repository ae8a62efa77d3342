/*
 * Holds the exercise catalogue as one constant table and hands it out as three parallel lists of
 * names, kinds and experience. Position ties them together: the same index in each list describes
 * the same exercise, and `isExercise` accepts exactly those indices, 0 to 78. Each call builds a
 * fresh list through `column`, so a caller may change its copy without touching the table.
 */
#include "record/Exercises.h"

#include <array>

namespace kinetra {
namespace {

// One row of the table. Rows are filled by position, so reordering these fields means reordering
// every row.
struct Exercise {
    // Not unique: "Psudo Pushups" is row 6 with experience 4 and also row 34 with experience 2, so
    // identify an exercise by its index, not its name.
    const char* name;
    // Rows 0 to 47 come in runs of eight: four runs from canUpgrade to advFinal, then two from
    // caliUpgrade to caliFinal. Cardio fills rows 48 to 57 and weights 58 to 78.
    const char* kind;
    // Climbs from 1 to 4.5 in steps of 0.5 within each run of eight, so row n below 48 holds 1 +
    // 0.5 * (n % 8); row 11 gives 2.5.
    float experience;
};

// Saved plans hold indices into this table, so its order must never change.
constexpr std::array<Exercise, exerciseCount> exercises{{
    // Push
    {"Wall Pushups", "canUpgrade", 1},
    {"Knee Pushups", "canUpgrade", 1.5},
    {"Incline Pushups", "canUpgrade", 2},
    {"Pushups", "canUpgrade", 2.5},
    {"Diamond Pushups", "finalUpgrade", 3},
    {"Archer Pushups", "advUpgrade", 3.5},
    {"Psudo Pushups", "advUpgrade", 4},
    {"Hand Stand Pushups", "advFinal", 4.5},
    // Abs
    {"Ankle Touches", "canUpgrade", 1},
    {"Crunches", "canUpgrade", 1.5},
    {"Plank (seconds)", "canUpgrade", 2},
    {"Butterfly Kicks", "canUpgrade", 2.5},
    {"Sit Ups", "finalUpgrade", 3},
    {"Leg Raises", "advUpgrade", 3.5},
    {"Hanging Leg Raises", "advUpgrade", 4},
    {"L-Sit (seconds)", "advFinal", 4.5},
    // Legs
    {"Wall Sit(seconds)", "canUpgrade", 1},
    {"Glute Bridge", "canUpgrade", 1.5},
    {"Donkey Kicks", "canUpgrade", 2},
    {"Squat", "canUpgrade", 2.5},
    {"Lunge", "finalUpgrade", 3},
    {"Jump Squat", "advUpgrade", 3.5},
    {"Side Lunge", "advUpgrade", 4},
    {"Pistol Squat", "advFinal", 4.5},
    // Pull
    {"Super Mans", "canUpgrade", 1},
    {"Inverted Row", "canUpgrade", 1.5},
    {"Jump Pullup Slow Down", "canUpgrade", 2},
    {"Band Assisted Pullup", "canUpgrade", 2.5},
    {"Pullup", "finalUpgrade", 3},
    {"Explosive Pullup", "advUpgrade", 3.5},
    {"Muscle Up", "advUpgrade", 4},
    {"Weighted Pullup", "advFinal", 4.5},
    // Skills
    {"Planche Lean (seconds)", "caliUpgrade", 1},
    {"Frog Position (seconds)", "caliUpgrade", 1.5},
    {"Psudo Pushups", "caliUpgrade", 2},
    {"Tuck Planche (seconds)", "caliUpgrade", 2.5},
    {"Adv Tuck Planche (seconds)", "caliUpgrade", 3},
    {"One Leg Planche (seconds)", "caliUpgrade", 3.5},
    {"Straddle Planche (seconds)", "caliUpgrade", 4},
    {"Full Planche (seconds)", "caliFinal", 4.5},
    {"Tuck Front Lever (seconds)", "caliUpgrade", 1},
    {"Adv Tuck Front Lever (seconds)", "caliUpgrade", 1.5},
    {"Adv Tuck Front Lever Raises", "caliUpgrade", 2},
    {"Resistance Band Front Lever (seconds)", "caliUpgrade", 2.5},
    {"One Legged Front Lever (seconds)", "caliUpgrade", 3},
    {"Stradle Front Lever (seconds)", "caliUpgrade", 3.5},
    {"Full Front Lever (seconds)", "caliUpgrade", 4},
    {"Front Lever Raises (seconds)", "caliFinal", 4.5},
    // Cardio
    {"Inside Walk (M/KM)", "cardio", 50},
    {"Outside Walk (M/KM)", "cardio", 60},
    {"Inside Run (M/KM)", "cardio", 70},
    {"Outside Run (M/KM)", "cardio", 80},
    {"Burpies (30 seconds)", "cardio", 10},
    {"Skipping (30 seconds)", "cardio", 10},
    {"Jumping Jacks (30 seconds)", "cardio", 10},
    {"Shadow Boxing (30 seconds)", "cardio", 10},
    {"Swimming (Per 50 metres)", "cardio", 15},
    {"Cycling (M/KM)", "cardio", 30},
    // Weights
    {"Dumbell Curls", "weight", 4},
    {"Dumbell Lateral Raise", "weight", 4},
    {"Dumbell Shoulder Press", "weight", 4},
    {"Dumbell Chest Press", "weight", 4},
    {"Incline Dumbell Chest Press", "weight", 4},
    {"Bench Press", "weight", 4},
    {"Chest Flies", "weight", 4},
    {"Weighted Dips", "weight", 4},
    {"Weighted Pullups", "weight", 4},
    {"Bent Over Rows", "weight", 4},
    {"One Arm Rows", "weight", 4},
    {"Pull-Down", "weight", 4},
    {"Seated Cable Rows", "weight", 4},
    {"Weighted Squats", "weight", 4},
    {"Leg Press", "weight", 4},
    {"Hip-Thrusts", "weight", 4},
    {"Romanian Deadlift", "weight", 4},
    {"Leg Extensions", "weight", 4},
    {"Leg Curls", "weight", 4},
    {"Tricept Pushdowns", "weight", 4},
    {"Skull Crushers", "weight", 4},
}};

// The pointer to member picks the field and `Value` the element type of the list, so all three
// lists come from one loop and cannot differ in length or order.
template <class Value, class Member>
QList<Value> column(Member Exercise::*member)
{
    QList<Value> values;
    for (const Exercise& exercise : exercises)
        values << Value(exercise.*member);
    return values;
}

} // namespace

QStringList exerciseNames()
{
    return column<QString>(&Exercise::name);
}

QStringList exerciseKinds()
{
    return column<QString>(&Exercise::kind);
}

QList<float> exerciseExperience()
{
    return column<float>(&Exercise::experience);
}

} // namespace kinetra
