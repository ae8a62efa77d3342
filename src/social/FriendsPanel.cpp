/*
 * Adds coins to the record's `Money` and saves the record at once.
 */
#include "social/FriendsPanel.h"

#include "core/Numbers.h"

namespace kinetra {

void FriendsPanel::addCoins(int coins)
{
    addTo(record().Money, coins);
    gameData().SaveToJson();
}

} // namespace kinetra
