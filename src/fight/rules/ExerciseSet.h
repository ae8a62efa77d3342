#pragma once

#include <QString>

#include <chrono>
#include <optional>

namespace kinetra {

struct EndedSet {
    /// False if the time ran out.
    bool completed = false;
    float Damage = 0;
};

/// The set that the player is doing: the exercise, the repetitions logged and the time left.
struct ExerciseSet {
    static constexpr int countPerTap = 5;

    /// From 1; 0 while no exercise is chosen.
    int selectedMove = 0;
    QString ChosenAttack;
    int Count = 0;
    int RequiredCount = 0;
    float Damage = 0;
    std::chrono::milliseconds remaining{0};

    bool moveSelected() const { return selectedMove != 0; }
    std::chrono::seconds TimeToComplete() const;

    /// Starts the time anew, and keeps what is already logged.
    void choose(int move, const QString& exercise, int required, float damage);
    void AddCount();

    /// Lets time pass. A set that is done or out of time is handed back, and makes room for the next.
    std::optional<EndedSet> advance(std::chrono::milliseconds elapsed);
};

} // namespace kinetra
