/*
 * Drives the gift calendar's button, countdown, tiles and claims. `m_day` is the date that they
 * share: it is set at the start and on opening, and the tiles, the claimable mark and the claims
 * all go by it. The rules decide what can be claimed and pay it, and this controller then redraws
 * the tiles.
 */
#include "training/seasons/GiftCalendar.h"

#include "catalogue/Catalogue.h"
#include "core/Log.h"
#include "training/rules/Seasons.h"

namespace kinetra {

GiftCalendar::GiftCalendar(const Shell& shell, const Catalogue& catalogue)
    : Controller(shell), m_catalogue(catalogue)
{
}

void GiftCalendar::start()
{
    m_day = today();
    ChristmasEventButton = openGiftCount(m_day) > 0;
}

void GiftCalendar::frame()
{
    bool claimable = false;
    // Out of season the button is off, so the loop ends before its first check.
    for (int index = 0; ChristmasEventButton && index < giftDays; ++index)
        claimable |= canClaimGift(record(), index, m_day);
    anyClaimable = claimable;
}

void GiftCalendar::OpenChristmasEvent()
{
    if (!mayOpen())
        return;
    m_day = today();
    // On 20 December this announces 25 - 20 = 5 days, and the panel stays shut.
    if (m_day.month() == 12 && m_day.day() < firstGiftDay) {
        TimeTillChristmasEventText = QString("STARTS IN %1 DAYS").arg(firstGiftDay - m_day.day());
        TimeTillChristmasEventPanel.fire();
        return;
    }
    prepareGifts(record());
    drawTiles();
    ChristmasEventPanel = true;
}

void GiftCalendar::ClaimChristmasReward(int chosen)
{
    // Checked against `m_day`, not the present time, so a tile drawn as open can still be claimed
    // after midnight.
    if (!claimGift(record(), m_catalogue.gifts, chosen, m_day))
        return;
    const Gift& gift = m_catalogue.gifts[chosen];
    log::debug(QString("Rewarded %1 %2").arg(gift.value).arg(gift.type));
    claimedText = "You unwrapped " + giftRow(chosen)["giftName"].toString();
    giftClaimed.fire();
    drawTiles();
}

void GiftCalendar::drawTiles()
{
    QList<Row> rows;
    for (int index = 0; index < giftDays; ++index)
        rows << giftRow(index);
    ChristmasRewardsHolder.show(rows);
}

Row GiftCalendar::giftRow(int index) const
{
    const Gift& gift = m_catalogue.gifts[index];
    // Stays null for gems and coins. The name is then made of amount and type, such as "200 gems".
    const Item* item = gift.type == "Item" ? m_catalogue.itemDatabase.GetItemReference(gift.value) : nullptr;
    const bool claimed = record().ClaimedGifts.value(index);
    return {{"day", QString("DAY %1").arg(index + 1)},
            {"kind", gift.type},
            {"giftName", item ? item->itemName : QString("%1 %2").arg(gift.value).arg(gift.type.toLower())},
            {"itemPicture", item ? item->icon : QString()},
            {"itemRank", item ? item->Rank : QString()},
            {"claimed", claimed},
            {"locked", !claimed && index >= openGiftCount(m_day)}};
}

} // namespace kinetra
