#include "fight/rules/ExerciseSet.h"

#include "core/Numbers.h"

namespace kinetra {

using namespace std::chrono_literals;

std::chrono::seconds ExerciseSet::TimeToComplete() const
{
    return RequiredCount * 5s;
}

void ExerciseSet::choose(int move, const QString& exercise, int required, float damage)
{
    selectedMove = move;
    ChosenAttack = exercise;
    RequiredCount = required;
    Damage = damage;
    remaining = TimeToComplete();
}

void ExerciseSet::AddCount()
{
    addTo(Count, countPerTap);
}

std::optional<EndedSet> ExerciseSet::advance(std::chrono::milliseconds elapsed)
{
    if (!moveSelected())
        return {};
    remaining -= elapsed;
    const bool completed = Count >= RequiredCount;
    if (!completed && remaining > 0ms)
        return {};

    selectedMove = 0;
    Count = 0;
    return EndedSet{completed, completed ? Damage : 0};
}

} // namespace kinetra
