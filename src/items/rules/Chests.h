#pragma once

#include "catalogue/Catalogue.h"
#include "record/LevelData.h"

#include <QDate>

namespace kinetra {

struct ChestKind {
    const char* title;
    const char* look;
    const char* pieceTable;
    const char* consumableTable;
    int price = 0; ///< In gems.
};

inline constexpr ChestKind goldenChest{"Golden Chest", "golden", "lootTableGoldenChest",
                                       "lootTableGoldChestItems", 700};
inline constexpr ChestKind woodenChest{"Wooden Chest", "wooden", "lootTableWoodenChest",
                                       "lootTableWoodenChestItems", 300};
inline constexpr ChestKind dailyChest{"Daily Chest", "daily", woodenChest.pieceTable,
                                      woodenChest.consumableTable};
inline constexpr ChestKind timedChest{"Golden Chest", "golden", "lootTableGoldChest",
                                      "lootTableGoldChestItems"};

inline constexpr int dailyChests = 2;

struct ChestContents {
    std::array<const Item*, 2> pieces;
    const ShopItem* consumable;
};

/// Draws a chest's contents, gives them, and counts the chest.
ChestContents giveChest(LevelData& record, const ChestKind& kind, const Catalogue& catalogue, Random& random);

/// None when the gems are too few.
std::optional<ChestContents> buyChest(LevelData& record, const ChestKind& kind, const Catalogue& catalogue,
                                      Random& random);

/// Whether one of the day's free chests is left, and none is waiting to be opened.
bool canUnlockDailyChest(const LevelData& record);

/// An advert's reward.
void unlockDailyChest(LevelData& record);

/// None unless an advert has unlocked one.
std::optional<ChestContents> openDailyChest(LevelData& record, const Catalogue& catalogue, Random& random);

struct RankChestTerms {
    Rank rank;
    int OpeningCost;
    int MaxCoinReward;
};

inline constexpr int leastRankChestCoins = 50;

struct RankChestPrize {
    const Item* piece;
    int coins;
    int gems;
};

/// None until the player has a rank from E to S.
std::optional<RankChestTerms> rankChestTerms(const LevelData& record);
bool rankChestOpenedOn(const LevelData& record, QDate day);

enum class RankChestRefusal { NoRank, OpenedToday, TooFewGems };
Result<RankChestPrize, RankChestRefusal> openRankChest(LevelData& record, QDate today,
                                                       const Catalogue& catalogue, Random& random);

/// An advert's reward: the prize's coins and gems once more. Returns what it has then paid in all.
RankChestPrize doubleRankChest(LevelData& record, const RankChestPrize& prize);

} // namespace kinetra
