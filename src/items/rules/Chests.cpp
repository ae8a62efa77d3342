/*
 * Decides when chests may be opened and what they give. Bought and daily chests check their own
 * condition and then share giveChest, which draws, gives and counts. The rank chest has its own
 * terms and prize, and counts towards the event by itself. A daily chest takes two steps: an
 * unlock that sets a flag, and an opening that clears it.
 */
#include "items/rules/Chests.h"

#include "catalogue/Possessions.h"
#include "core/Numbers.h"
#include "record/EventCounters.h"
#include "record/Purse.h"

namespace kinetra {

namespace {

// Rank, cost in gems, most coins. In each row the coin limit is twice the cost.
constexpr RankChestTerms termsByRank[]{{Rank::E, 250, 500},   {Rank::D, 500, 1000},  {Rank::C, 1250, 2500},
                                       {Rank::B, 2500, 5000}, {Rank::A, 3750, 7500}, {Rank::S, 5000, 10000}};

} // namespace

ChestContents giveChest(LevelData& record, const ChestKind& kind, const Catalogue& catalogue, Random& random)
{
    ChestContents contents{};
    // Binds to the pointer itself, so each draw lands in the contents. The two draws are separate
    // and may give the same piece.
    for (const Item*& piece : contents.pieces) {
        piece = catalogue.itemTables[kind.pieceTable].GetRandom(random);
        giveEquipment(record, piece->id);
    }
    contents.consumable = catalogue.consumableTables[kind.consumableTable].GetRandom(random);
    giveConsumable(record, contents.consumable->id);

    countEvent(record, EventChallengeIndex::ChestOpen);
    record.chestsOpened += 1;
    return contents;
}

std::optional<ChestContents> buyChest(LevelData& record, const ChestKind& kind, const Catalogue& catalogue,
                                      Random& random)
{
    if (!pay(record.Gems, kind.price))
        return std::nullopt;
    record.gemsSpent += asFloat(kind.price);
    return giveChest(record, kind, catalogue, random);
}

bool canUnlockDailyChest(const LevelData& record)
{
    // The flag marks a chest that is unlocked but not yet opened, so one at most is waiting. With
    // two chests a day, the player goes through unlocking and opening twice.
    return !record.DailyChestAdWatched && record.DailyChestsLeft > 0;
}

void unlockDailyChest(LevelData& record)
{
    if (!canUnlockDailyChest(record))
        return;
    record.DailyChestAdWatched = true;
    // The count falls at the unlock, so opening has only the flag to clear.
    --record.DailyChestsLeft;
}

std::optional<ChestContents> openDailyChest(LevelData& record, const Catalogue& catalogue, Random& random)
{
    // Reads and clears the flag in one step, so one unlock opens one chest.
    if (!std::exchange(record.DailyChestAdWatched, false))
        return std::nullopt;
    return giveChest(record, dailyChest, catalogue, random);
}

std::optional<RankChestTerms> rankChestTerms(const LevelData& record)
{
    for (const RankChestTerms& terms : termsByRank) {
        if (record.Rank == rankText(terms.rank))
            return terms;
    }
    return std::nullopt;
}

bool rankChestOpenedOn(const LevelData& record, QDate day)
{
    // The record keeps the day as ISO text, so the chest is to be had again as soon as the date
    // differs.
    return record.LastRankChestOpened == day.toString(Qt::ISODate);
}

Result<RankChestPrize, RankChestRefusal> openRankChest(LevelData& record, QDate today,
                                                       const Catalogue& catalogue, Random& random)
{
    const auto terms = rankChestTerms(record);
    if (!terms)
        return RankChestRefusal::NoRank;
    if (rankChestOpenedOn(record, today))
        return RankChestRefusal::OpenedToday;
    // Paying comes last of the checks because it takes the gems; a refusal for rank or day must
    // not cost anything.
    if (!pay(record.Gems, terms->OpeningCost))
        return RankChestRefusal::TooFewGems;
    record.LastRankChestOpened = today.toString(Qt::ISODate);
    countEvent(record, EventChallengeIndex::ChestOpen);

    const int coins = random.between(leastRankChestCoins, terms->MaxCoinReward);
    // At most half the cost comes back: 125 gems for the 250 of rank E. Even after doubleRankChest
    // the gems returned don't exceed the cost.
    const int gems = random.between(1, terms->OpeningCost / 2);
    const Item* piece = catalogue.itemTables[rankLetters(terms->rank) + "RankLoot"].GetRandom(random);
    giveEquipment(record, piece->id);
    addTo(record.Money, coins);
    addTo(record.Gems, gems);
    return RankChestPrize{piece, coins, gems};
}

RankChestPrize doubleRankChest(LevelData& record, const RankChestPrize& prize)
{
    addTo(record.Money, prize.coins);
    addTo(record.Gems, prize.gems);
    // The first share was paid by openRankChest, so this reports both together: 300 coins and 40
    // gems become 600 and 80. The piece is not given again.
    return {prize.piece, 2 * prize.coins, 2 * prize.gems};
}

} // namespace kinetra
