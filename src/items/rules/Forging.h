#pragma once

#include "catalogue/Item.h"
#include "record/LevelData.h"

namespace kinetra {

inline constexpr int forgingMaterials = 50;

/// None for an id that can't be forged.
std::optional<int> forgedId(int id);

/// One exercise of the set that a forge asks for.
struct ForgeExercise {
    QString type;
    int step; ///< What one tap adds: repetitions, or seconds of skipping.
    int target;
    int count = 0;

    bool reached() const { return count >= target; }
    void tap() { count = std::min(count + step, target); }
};

/// Push-ups, sit-ups, squats and skipping.
using ForgeSet = std::array<ForgeExercise, 4>;

/// For the ranks E to A.
ForgeSet forgeSet(Rank rank);

/// How much more of the rank's material a forge would need; 0 when there is enough.
qint64 missingMaterial(const LevelData& record, Rank rank);

/// Takes the material, and says which set to do. None, and nothing changes, when there is too little.
std::optional<ForgeSet> startForge(LevelData& record, Rank rank);

/// Swaps a spare piece for its result. False, and nothing changes, unless the whole set is done.
bool finishForge(LevelData& record, int id, const ForgeSet& set);

} // namespace kinetra
