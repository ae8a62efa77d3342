/*
 * Trades five spare pieces of one rank, and coins, for a random piece of the next rank. The
 * placement check accepts a set that is still incomplete, and combine runs it again after
 * insisting on the full number. Coins are charged only once the pieces have passed, and the pieces
 * are taken only once the coins are paid.
 */
#include "items/rules/Combining.h"

#include "catalogue/Possessions.h"
#include "core/Numbers.h"
#include "items/rules/Equipment.h"
#include "items/rules/Trade.h"

namespace kinetra {

bool sharesRank(const ItemList& placed, const Item& piece)
{
    return placed.empty() || placed.front()->Rank == piece.Rank;
}

std::optional<CombineRefusal> checkPlacement(const LevelData& record, const ItemList& pieces)
{
    if (pieces.size() > piecesToCombine)
        return CombineRefusal::WrongNumber;
    for (const Item* piece : pieces) {
        if (!craftedRank(*piece))
            return CombineRefusal::TopRank;
        if (!sharesRank(pieces, *piece))
            return CombineRefusal::MixedRanks;
        // Counts by pointer, so placing one catalogue entry three times needs three spare copies;
        // with two, the answer is NotOwned.
        if (std::ranges::count(pieces, piece) > spareCopies(record, piece->id))
            return CombineRefusal::NotOwned;
    }
    return std::nullopt;
}

int combiningCost(const ItemList& pieces)
{
    int cost = 0;
    // Each piece costs twice its value, so five pieces worth 100 each cost 1000 coins.
    for (const Item* piece : pieces)
        addTo(cost, product(2, piece->value));
    return cost;
}

Result<const Item*, CombineRefusal> combine(LevelData& record, const ItemList& pieces,
                                            const Catalogue& catalogue, Random& random)
{
    if (pieces.size() != piecesToCombine)
        return CombineRefusal::WrongNumber;
    if (const auto refusal = checkPlacement(record, pieces))
        return *refusal;
    if (!spendCoins(record, combiningCost(pieces)))
        return CombineRefusal::TooFewCoins;

    for (const Item* piece : pieces)
        takeEquipment(record, piece->id);
    // The placement check has turned away pieces that have no next rank, so craftedRank holds a
    // value here, and the first piece's rank stands for all five.
    const Item* crafted =
        catalogue.itemTables[rankLetters(*craftedRank(*pieces.front())) + "RankList"].GetRandom(random);
    giveEquipment(record, crafted->id);
    return crafted;
}

} // namespace kinetra
