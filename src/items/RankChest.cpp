/*
 * Words the offer of the rank's chest once at the start, then checks on every frame whether it can
 * be paid and was opened today. Opening settles the prize first; the reveal afterwards only shows
 * it.
 */
#include "items/RankChest.h"

#include "items/ItemRows.h"

namespace kinetra {

namespace {

// The reveal goes through all three prize waits even for a single piece, so closing works after
// 700 + 300 + 1000 + 1000 + 1500 = 4500 ms.
constexpr ChestOpening::Pace rankChestPace{700ms, {300ms, 1s, 1s}, 1500ms};

} // namespace

void RankChest::start()
{
    const auto terms = rankChestTerms(record());
    // Without terms, offered stays false and no text is set.
    if (!terms)
        return;
    const QString rank = record().Rank.toUpper();
    OpeningCost = terms->OpeningCost;
    chest = chestRow(record().Rank + " Chest", catalogue().chests["rank"], OpeningCost);
    ChestRankName = QString("%1 CHEST\n- %2 GEMS").arg(rank).arg(OpeningCost);
    OpeningCostText = QString("OPEN - %1").arg(OpeningCost);
    RankChestInfoText = QString("- 1 %1 ITEM\n- %2-%3 COINS\n- 0-50% GEM COST BACK")
                            .arg(rank)
                            .arg(leastRankChestCoins)
                            .arg(terms->MaxCoinReward);
    offered = true;
}

void RankChest::frame()
{
    affordable = record().Gems >= OpeningCost;
    openedToday = rankChestOpenedOn(record(), today());
}

void RankChest::OpenRankChest()
{
    const auto prize = openRankChest(record(), today(), catalogue(), random());
    if (!prize)
        return;
    // Set here as well, so that the flag doesn't wait for the next frame().
    openedToday = true;
    CloseRankChestView();
    m_paid = *prize;
    showPayment(m_paid);
    opening.reveal(*chest, QList<Row>{pieceRow(prize->piece)}, rankChestPace);
}

void RankChest::showPayment(const RankChestPrize& payment)
{
    CoinsRecievedText = QString("+%1 COINS").arg(payment.coins);
    GemsRecievedText = QString("+%1 GEMS").arg(payment.gems);
}

} // namespace kinetra
