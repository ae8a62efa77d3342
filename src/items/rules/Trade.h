#pragma once

#include "catalogue/Item.h"
#include "catalogue/ShopItem.h"
#include "record/LevelData.h"

namespace kinetra {

inline constexpr int coinsPerGem = 200;

/// What one piece or one unit of that price sells for.
int sellValue(const LevelData& record, int price);

/// These are false, and nothing changes, when the player does not have that much to spare.
bool sellPiece(LevelData& record, const Item& piece);
bool sellConsumable(LevelData& record, const ShopItem& consumable, int amount);

/// Pays, and counts the coins as spent. False when there are too few.
[[nodiscard]] bool spendCoins(LevelData& record, int coins);

/// The shop's price after the title's discount. The player needs all of it, but the fraction is not charged.
float shopPrice(const LevelData& record, int price);

int gemsFor(const LevelData& record, int coins);
bool convertCoins(LevelData& record, int coins);

} // namespace kinetra
