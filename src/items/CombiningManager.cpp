/*
 * Collects pieces in CurrentlyCombining and asks the combining rules about them; after a change,
 * both the store and the slots are drawn anew from that list. A successful craft empties the list,
 * hands the placed pieces to the reveal and redraws only when the reveal ends.
 */
#include "items/CombiningManager.h"

#include "items/ItemRows.h"
#include "items/rules/Combining.h"
#include "items/rules/Equipment.h"

namespace kinetra {

void CombiningManager::FillItems()
{
    ItemList listed = craftablePieces(record(), itemDatabase());
    // Takes out one entry per placed piece, so a second copy of the same piece stays on offer.
    for (const Item* placed : CurrentlyCombining) {
        if (const auto row = std::ranges::find(listed, placed); row != listed.end())
            listed.erase(row);
    }
    Store.show(std::move(listed), [placed = CurrentlyCombining](const Item* piece) {
        Row row = pieceRow(piece);
        row["fits"] = sharesRank(placed, *piece);
        return row;
    });
}

void CombiningManager::DrawCombiningItems()
{
    FillItems();
    ItemList placed = CurrentlyCombining;
    // Padding with nulls gives pieceRow its empty slots, and makes back() non-null only when all
    // places are filled.
    placed.resize(piecesToCombine);
    CombiningSlots.show(placed, pieceRow);

    const int Cost = combiningCost(CurrentlyCombining);
    CraftButton = placed.back() != nullptr;
    Output = CraftButton ? rankText(*craftedRank(*placed.front())) : QString();
    CostText = QString("COST \n%1").arg(Cost);
    affordable = record().Money >= Cost;
}

void CombiningManager::AddItemToCombine(int ID)
{
    const Item* piece = itemDatabase().GetItemReference(ID);
    if (!piece)
        return;
    // Added first and checked afterwards, since the rule looks at the whole list; an answer that
    // holds something is a refusal, and the piece comes out again.
    CurrentlyCombining.push_back(piece);
    if (checkPlacement(record(), CurrentlyCombining))
        CurrentlyCombining.pop_back();
    DrawCombiningItems();
}

void CombiningManager::RemoveItemToCombine(int choice)
{
    if (choice < 1 || choice > std::ssize(CurrentlyCombining))
        return;
    const Item* piece = *std::next(CurrentlyCombining.begin(), choice - 1);
    CurrentlyCombining.erase(std::ranges::find(CurrentlyCombining, piece));
    DrawCombiningItems();
}

void CombiningManager::CraftButtonPressed()
{
    const auto crafted = combine(record(), CurrentlyCombining, catalogue(), random());
    if (!crafted)
        return;
    CraftedItem = pieceRow(*crafted);
    RevealSlots.show(std::exchange(CurrentlyCombining, {}), pieceRow);
    CraftingAnimation();
}

Routine CombiningManager::CraftingAnimation()
{
    revealed = false;
    CraftingAnimationPopUp = true;
    co_await wait(5900ms);
    revealed = true;
    DrawCombiningItems();
}

} // namespace kinetra
