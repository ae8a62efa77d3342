/*
 * Holds the rules of two seasonal events, the October keys and the twelve gifts around the new
 * year. The functions take the date and the dice from the caller and write their results into the
 * record. A claim runs through `prepareGifts`, then `canClaimGift`, then the payment.
 */
#include "training/rules/Seasons.h"

#include "catalogue/Possessions.h"
#include "core/Numbers.h"
#include "record/Purse.h"

namespace kinetra {

bool isPumpkinSeason(QDate today)
{
    return today.month() == 10;
}

const Item* openKeyChest(LevelData& record, const WeightedRandomList& table, Random& random)
{
    if (!pay(record.KeysOwned, keyChestPrice))
        return nullptr;
    const Item* prize = table.GetRandom(random);
    giveEquipment(record, prize->id);
    return prize;
}

int harvestPumpkin(LevelData& record, Random& random)
{
    const int keys = random.between(5, 10);
    addTo(record.KeysOwned, keys);
    return keys;
}

int openGiftCount(QDate today)
{
    // A January date counts from the December before: 5 January is 11 days after the 25th, which
    // makes 12. On 6 January the result is 13, which is out of range and gives 0.
    const QDate first(today.month() == 1 ? today.year() - 1 : today.year(), 12, firstGiftDay);
    const int day = saturated(first.daysTo(today)) + 1;
    return day >= 1 && day <= giftDays ? day : 0;
}

void prepareGifts(LevelData& record)
{
    if (record.ClaimedGifts.size() < giftDays)
        record.ClaimedGifts = QList<bool>(giftDays, false);
}

bool canClaimGift(const LevelData& record, int index, QDate today)
{
    return index >= 0 && index < openGiftCount(today) && !record.ClaimedGifts.value(index);
}

bool claimGift(LevelData& record, std::span<const Gift> gifts, int index, QDate today)
{
    prepareGifts(record);
    // This also proves the index to be within 0 to 11 before it is used below.
    if (!canClaimGift(record, index, today))
        return false;

    const Gift& gift = gifts[index];
    if (gift.type == "Gems")
        addTo(record.Gems, gift.value);
    else if (gift.type == "Coins")
        addTo(record.Money, gift.value);
    else if (gift.type == "Item")
        giveEquipment(record, gift.value);
    record.ClaimedGifts[index] = true;
    return true;
}

} // namespace kinetra
