#pragma once

#include "record/Exercises.h"

#include <QList>
#include <QString>

#include <array>

namespace kinetra {

using SkillLevelArray = std::array<int, 23>;

/// Everything about the player that survives a restart. Plain data: the rules live with their features.
struct LevelData {
#define KINETRA_FIELD(Type, name, initial) Type name = initial;
#define KINETRA_UNSTORED(name)
#include "record/LevelDataFields.inc"
#undef KINETRA_FIELD
#undef KINETRA_UNSTORED

    // Defined out of line, because over two hundred members are slow to compile in every user.
    LevelData();
    LevelData(const LevelData&);
    LevelData(LevelData&&) noexcept;
    LevelData& operator=(const LevelData&);
    LevelData& operator=(LevelData&&) noexcept;
    ~LevelData();

    bool operator==(const LevelData&) const;
};

} // namespace kinetra
