/*
 * Watches the run's state and, when it changes, refreshes the loot and raises the popup that
 * belongs to the new state. In BossCapture, SummonClicked starts an attempt, and SummonButton
 * plays it out and either offers another or finishes the run. Popup texts are filled before the
 * popups show.
 */
#include "fight/RunOutcome.h"

#include "core/Numbers.h"
#include "training/rules/Experience.h"

namespace kinetra {
namespace {

Row lootRow(const auto& item)
{
    return {{"itemName", item.itemName}, {"itemIcon", item.icon}, {"itemRank", item.Rank}};
}

} // namespace

void RunOutcome::SummonClicked()
{
    if (!SummonPopUp)
        return;
    // Lowered before the attempt starts, so a second click meanwhile is ignored.
    SummonPopUp = false;
    SummonButton();
}

void RunOutcome::frame()
{
    const DungeonRunState state = run().state();
    // Works only on a change of state; otherwise it would rebuild the loot and raise SummonPopUp
    // again on every frame, even during an attempt.
    if (std::exchange(m_shown, state) == state)
        return;

    showLoot();
    if (state == DungeonRunState::BossCapture)
        SummonBoss();
    else if (state == DungeonRunState::Finished)
        showEarnings();
    else if (state == DungeonRunState::Failed)
        showLosses();
    AttemptSummon = state == DungeonRunState::BossCapture;
    FinishPopUp = state == DungeonRunState::Finished;
    FailPopUp = state == DungeonRunState::Failed;
}

void RunOutcome::showLoot()
{
    QList<Row> rows;
    for (const int id : run().spoils().RewardEquipment)
        rows << lootRow(*catalogue().itemDatabase.GetItemReference(id));
    for (const int id : run().spoils().RewardItems)
        rows << lootRow(*catalogue().consumableDatabase.GetItemReference(id));
    loot.show(rows);
}

void RunOutcome::SummonBoss()
{
    // The chance can exceed 100; 130 is shown as 100%.
    SummonChance = formatted(std::min(run().ChanceOfSuccess(), 100.0F)) + '%';
    Attempts = run().Attempts();
    SummonPopUp = true;
}

Routine RunOutcome::SummonButton()
{
    binding = true;
    co_await wait(2s);
    Summoned = run().attemptCapture();
    binding = false;

    // Bound by reference, so the popup raised here is the same one that is lowered 2 s later.
    Shown<bool>& verdict = Summoned ? SuccessPopUp : FailedPopUp;
    verdict = true;
    co_await wait(2s);
    verdict = false;
    co_await wait(1s);

    // Asked only after the verdict has gone, about 5 s after the click.
    if (run().Attempts() > 0)
        SummonBoss();
    else
        run().Finish();
}

void RunOutcome::showEarnings()
{
    const Payout& payout = run().payout();
    MoneyEarned = "+ " + formatted(payout.coins) + " Coins";
    // The bonus is a share on top: 200 XP with a bonus of 0.5 gives 200 * 1.5 = 300.
    XPEarned = QString("+ %1 XP").arg(truncated(payout.experience * (record().RebirthXpBonus + 1)));
    GemsEarned = "+ " + formatted(payout.gems) + " Gems";
}

void RunOutcome::showLosses()
{
    Reason = run().ReasonForLosing();
    MoneyLost = QString("- %1 Coins").arg(run().spoils().CurrentCoinsReward);
    XPLost = QString("- %1 XP").arg(withRebirthBonus(record(), run().spoils().CurrentXPReward));
}

} // namespace kinetra
