/*
 * Generates the record's special members and comparison once, from the field list in the header,
 * so a new field needs no change here.
 */
#include "record/LevelData.h"

namespace kinetra {

LevelData::LevelData() = default;
LevelData::LevelData(const LevelData&) = default;
LevelData::LevelData(LevelData&&) noexcept = default;
LevelData& LevelData::operator=(const LevelData&) = default;
LevelData& LevelData::operator=(LevelData&&) noexcept = default;
LevelData::~LevelData() = default;

bool LevelData::operator==(const LevelData&) const = default;

} // namespace kinetra
