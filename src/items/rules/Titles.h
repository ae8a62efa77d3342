#pragma once

#include "catalogue/Title.h"
#include "record/LevelData.h"

namespace kinetra {

/// Takes away the titles that the game knows but no longer offers. An unknown id stays in the record.
void dropWithdrawnTitles(LevelData& record, const TitleDatabase& titles, const QList<int>& offered);

/// False for a title that the player does not own.
bool equipTitle(LevelData& record, const Title& title);

} // namespace kinetra
