#pragma once

#include <QStringList>

namespace kinetra {

inline constexpr int exerciseCount = 79;

/// What a daily slot holds before the player has chosen.
inline constexpr int noExercise = 1000;

constexpr bool isExercise(int index)
{
    return index >= 0 && index < exerciseCount;
}

/// The three columns of the exercise catalogue that a new record carries.
QStringList exerciseNames();
QStringList exerciseKinds();
QList<float> exerciseExperience();

} // namespace kinetra
