/*
 * Describes captured enemies and finds them by id through a RecordList, which keeps one record per
 * id.
 */
#pragma once

#include "catalogue/RecordList.h"
#include "core/Json.h"

namespace kinetra {

/// A captured enemy.
struct Summon {
    int id = 0; ///< The `EnemyID` that it was captured from.
    QString summonName;
    QString summonIcon;
    QString summonRank;
    QString summonDescription;
    int DamagePerMinute = 0;
    int x = 0;
    int y = 0;
    QString summonFigure;

    KINETRA_FIELDS(id, summonName, summonIcon, summonRank, summonDescription, DamagePerMinute, x, y,
                   summonFigure)
};

struct SummonDatabase {
    RecordList<Summon> Summons;

    // Null for an unknown id. Adding to the list may move its records, so don't hold the pointer
    // across an add().
    const Summon* GetItemReference(int summonID) const { return Summons.find(summonID); }
};

} // namespace kinetra
