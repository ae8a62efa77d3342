#pragma once

#include "catalogue/Gift.h"
#include "catalogue/Item.h"
#include "record/LevelData.h"
#include "record/WeightedRandom.h"

#include <QDate>

#include <span>

namespace kinetra {

/// October, the month of the key chest and the pumpkins.
bool isPumpkinSeason(QDate today);

inline constexpr int keyChestPrice = 150;

/// Trades keys for a piece from the table. Null, and nothing changes, when the keys are too few.
const Item* openKeyChest(LevelData& record, const WeightedRandomList& table, Random& random);

/// Adds the keys of one pumpkin, and says how many they were.
int harvestPumpkin(LevelData& record, Random& random);

inline constexpr int giftDays = 12;
/// The day of December on which the first gift opens.
inline constexpr int firstGiftDay = 25;

/// How many gifts the date has opened: 1 on 25 December, all on 5 January, and none out of season.
int openGiftCount(QDate today);

/// Gives the record its flag for each gift.
void prepareGifts(LevelData& record);

/// Open by its date, and never claimed in any year.
bool canClaimGift(const LevelData& record, int index, QDate today);

/// Pays the gift if it can be claimed, and says whether it did.
bool claimGift(LevelData& record, std::span<const Gift> gifts, int index, QDate today);

} // namespace kinetra
