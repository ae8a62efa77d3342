/*
 * Fills the milestone panel, pays out claims through the milestone rules and raises the reward
 * popups. A routine looks once a second for something to claim and sets anyClaimable, working on a
 * copy of the record. Opening the panel recounts the real record and draws the rows from it, and a
 * successful claim draws them again.
 */
#include "training/hero/MilestonesController.h"

#include "catalogue/Catalogue.h"
#include "training/rules/Milestones.h"

namespace kinetra {
namespace {

QString gemsText(int amount)
{
    return QString("%1 GEMS").arg(amount);
}

/// Works on a copy, since only opening the panel may move the record's highest marks.
std::optional<int> firstClaimable(LevelData record)
{
    // The copy is recounted first, so a goal reached since the panel was last opened is found as
    // well.
    recountMilestones(record);
    for (int row = 0; row < milestoneCount; ++row) {
        if (milestoneState(record, row).isClaimable())
            return row;
    }
    return std::nullopt;
}

} // namespace

MilestonesController::MilestonesController(const Shell& shell, const Catalogue& catalogue)
    : Controller(shell), m_catalogue(catalogue)
{
}

void MilestonesController::start()
{
    checkMilestoneLists(record());
    watchForClaims();
}

Routine MilestonesController::watchForClaims()
{
    for (;;) {
        anyClaimable = firstClaimable(record()).has_value();
        // Checking once a second spares a copy of the whole record in every frame.
        co_await wait(1s);
    }
}

void MilestonesController::OpenMilestones()
{
    if (!mayOpen())
        return;
    // The recount must precede the drawing, or the rows would show the old counts.
    recountMilestones(record());
    DrawMilestones();
    openingRow = firstClaimable(record()).value_or(0);
    MilestonesView = true;
}

void MilestonesController::ClaimMilestone(int milestoneNumber)
{
    const auto reward = claimMilestone(record(), milestoneNumber);
    // Without a reward neither the popups nor the rows change.
    if (!reward)
        return;
    // For a title the value is its id, otherwise a number of gems. Both calls only fill and raise
    // a popup, and leave the record alone.
    reward->isTitle ? gainTitle(reward->value) : gainGems(reward->value);
    DrawMilestones();
}

void MilestonesController::DrawMilestones()
{
    QList<Row> rows;
    for (int row = 0; row < milestoneCount; ++row) {
        const MilestoneState state = milestoneState(record(), row);
        const auto [isTitle, value] = state.reward;
        rows << Row{{"goal", state.text},
                    {"reward", QString("REWARD : " + (isTitle ? titleName(value) : gemsText(value)))},
                    {"paysTitle", isTitle},
                    {"completion", state.completion},
                    {"claimable", state.isClaimable()},
                    {"claimed", state.closed}};
    }
    MilestoneRows.show(rows);
}

void MilestonesController::gainTitle(int id)
{
    const Title* title = m_catalogue.titleDatabase.GetItemReference(id);
    // The list grows with each title and is not emptied when the popup closes. An id that the
    // catalogue lacks gets an empty effect.
    m_titlesWon << Row{{"titleName", titleName(id)}, {"effect", title ? title->TitleDescription : QString()}};
    TitlesRewardArea.show(m_titlesWon);
    UnlockedTitles = true;
}

void MilestonesController::gainGems(int amount)
{
    GemsRewarded = gemsText(amount);
    UnlockedGems = true;
}

QString MilestonesController::titleName(int id) const
{
    const Title* title = m_catalogue.titleDatabase.GetItemReference(id);
    // A record may name a title that the catalogue does not have, so the row still needs some
    // text.
    return title ? title->TitleName : "A forgotten title";
}

} // namespace kinetra
