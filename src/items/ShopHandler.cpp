/*
 * Runs the shop screen. A coroutine asks the server for the day's stock, settles for what the
 * record holds or for a drawn stock if that fails, and turns the result into rows. Viewing and
 * buying work on the offers last loaded, so a choice from the screen is an index into that list.
 * Prices, sold marks and purchases come from the rules functions, which read and change the
 * player's record.
 */
#include "items/ShopHandler.h"

#include "core/Log.h"
#include "core/Numbers.h"
#include "items/ItemRows.h"
#include "items/rules/Trade.h"
#include "shell/Replies.h"

namespace kinetra {

namespace {

// Relies on one of the two pointers being set, as it is in each offer that offersOf returns,
// because the consumable is dereferenced without a check.
Row offerRow(const Offer& offer)
{
    return offer.piece ? pieceRow(offer.piece) : consumableRow(*offer.consumable);
}

} // namespace

ShopHandler::ShopHandler(const Shell& shell, const Catalogue& catalogue)
    : ItemsController(shell, catalogue), chests(shell, catalogue), rankChest(shell, catalogue),
      converter(shell)
{
}

void ShopHandler::start()
{
    connect(&chests, &ShopChests::refused, this, &ShopHandler::NotEnoughMoney);
    StartProcess();
}

void ShopHandler::frame()
{
    // Stores the new balance and compares the old one, so the rows and their "affordable" marks
    // are rebuilt only when the coins have changed, whichever counter changed them.
    if (std::exchange(m_balance, record().Money) != record().Money)
        DisplayDailyItems();
}

void ShopHandler::restock()
{
    closeItemDescription();
    StartProcess();
}

Routine ShopHandler::StartProcess()
{
    // The order matters: the sold marks must be reset and the stock made usable before the offers
    // are read from it and shown. If the request fails, the record still holds its former stock
    // for ensureStock to judge.
    co_await GetShopItems();
    resetShopDay(record(), today());
    ensureStock(record(), catalogue(), random());
    m_offers = offersOf(record().DailyShopItems, catalogue());
    DisplayDailyItems();
}

Routine ShopHandler::GetShopItems()
{
    const WebReply reply = co_await api().QueryGet("item-shop.php");
    if (!succeeded(reply))
        co_return;
    // A body that can't be read and a list that takeStock turns down end alike, with a warning and
    // the old stock kept.
    if (const auto stock = readList<int>(reply.body); !stock || !takeStock(record(), *stock, catalogue()))
        log::warning("The server's shop stock is unusable.");
}

void ShopHandler::DisplayDailyItems()
{
    ItemDisplaySlots.show(m_offers, [this](const Offer& offer) {
        Row row = offerRow(offer);
        row["price"] = formatted(shopPrice(record(), offer.price()));
        row["itemSold"] = isSold(record(), offer);
        row["affordable"] = canAfford(record(), offer);
        return row;
    });
}

void ShopHandler::ViewDailyItem(int choice)
{
    if (choice < 0 || choice >= m_offers.size() || isSold(record(), m_offers[choice]))
        return;
    // Keeps a copy, so a restock that replaces the list doesn't change which offer the open box
    // will buy.
    m_open = m_offers[choice];
    viewed = offerRow(*m_open);
    affordable = canAfford(record(), *m_open);
    ItemPrice = QString("Price - %1 Coins").arg(formatted(shopPrice(record(), m_open->price())));
    DescriptionBox = true;
}

void ShopHandler::BuyDailyItem()
{
    if (!m_open)
        return;
    if (const auto bought = buy(record(), *m_open)) {
        closeItemDescription();
        RewardPopUp = true;
        DisplayDailyItems();
    } else if (bought.refusedFor(PurchaseRefusal::TooFewCoins)) {
        // Only a lack of coins is reported. A second call for an offer just bought is refused as
        // sold and passes silently.
        NotEnoughMoney("Not Enough Money");
    }
}

void ShopHandler::NotEnoughMoney(const QString& text)
{
    message = text;
    notEnoughMoney.fire();
}

} // namespace kinetra
