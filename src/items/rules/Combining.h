#pragma once

#include "catalogue/Catalogue.h"
#include "record/LevelData.h"

namespace kinetra {

inline constexpr std::size_t piecesToCombine = 5;

enum class CombineRefusal { WrongNumber, TopRank, MixedRanks, NotOwned, TooFewCoins };

/// Whether the piece is of the rank of those that are placed, if any are.
bool sharesRank(const ItemList& placed, const Item& piece);

/// Why these pieces, which may still be fewer than five, can't lie in the slots together; none if they can.
std::optional<CombineRefusal> checkPlacement(const LevelData& record, const ItemList& pieces);

int combiningCost(const ItemList& pieces);

/// Trades five pieces of one rank for one of the next. A refusal leaves the record untouched.
Result<const Item*, CombineRefusal> combine(LevelData& record, const ItemList& pieces,
                                            const Catalogue& catalogue, Random& random);

} // namespace kinetra
