#pragma once

#include "catalogue/RecordList.h"
#include "core/Json.h"

namespace kinetra {

/// A reward that changes one rule of the game while it is equipped.
struct Title {
    int id = 0;
    QString TitleName;
    QString TitleEnemyType;
    QString TitleDescription;
    float TitleBuff = 0;
    QString TitleType; ///< The rule that it changes.

    KINETRA_FIELDS(id, TitleName, TitleEnemyType, TitleDescription, TitleBuff, TitleType)
};

struct TitleDatabase {
    RecordList<Title> titles;

    const Title* GetItemReference(int TitleID) const { return titles.find(TitleID); }
};

} // namespace kinetra
