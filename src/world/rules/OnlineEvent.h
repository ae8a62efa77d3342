#pragma once

#include "catalogue/Catalogue.h"
#include "record/LevelData.h"

namespace kinetra {

/// A kind of exercise that an event can ask for.
struct EventWorkout {
    const char* name;
    std::array<const char*, 3> exercises;
};

/// The event that the server named last. A newer server may name a theme or a workout that is unknown here;
/// that one is then null.
struct OnlineEvent {
    const EventTheme* theme = nullptr;
    const EventWorkout* workout = nullptr;
    bool isBoss = false;

    bool isPlayable() const { return theme && workout; }

    /// "Ice Realm Raid", or "None".
    QString EventThemeType() const;
    /// "Legs Exercises", or "None".
    QString ExerciseType() const;
};

OnlineEvent currentEvent(const LevelData& record, const Catalogue& catalogue);

} // namespace kinetra
