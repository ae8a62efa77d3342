#pragma once

#include "record/LevelData.h"

namespace kinetra {

void giveEquipment(LevelData& record, int id);

/// Takes one copy that is not worn. False, and nothing changes, when there is none.
bool takeEquipment(LevelData& record, int id);

/// The copies of one piece that are not worn, and so can be sold, combined or forged.
int spareCopies(const LevelData& record, int id);

/// All pieces owned, worn or not.
int equipmentCount(const LevelData& record);

void giveConsumable(LevelData& record, int id);

/// Takes that many units. False, and nothing changes, when fewer are owned or the amount is negative.
bool takeConsumable(LevelData& record, int id, int amount = 1);

int consumableCount(const LevelData& record, int id);

inline constexpr int chestSlots = 3;

/// Adds a golden chest, still locked. False, and nothing changes, when every slot holds one.
bool giveTimedChest(LevelData& record);

} // namespace kinetra
