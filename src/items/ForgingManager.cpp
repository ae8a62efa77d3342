/*
 * Picks a piece, works out the better one it would become, and runs the exercises that earn it.
 * choose() sets the id and rank that the later steps rely on; StartForge() takes a fresh set,
 * plusReps() counts into it, and FinishForge() hands it in. LiveForgePopUp marks a running forge:
 * while it is set, neither a new choice nor a second start gets through.
 */
#include "items/ForgingManager.h"

#include "core/Numbers.h"
#include "items/ItemRows.h"
#include "items/rules/Equipment.h"

namespace kinetra {

namespace {

/// "30s", "1.5min"
QString durationText(int seconds)
{
    return seconds < 60 ? QString("%1s").arg(seconds) : formatted(asFloat(seconds) / 60) + "min";
}

} // namespace

void ForgingManager::start()
{
    FillItems();
    choose(nullptr);
}

void ForgingManager::FillItems()
{
    Store.show(craftablePieces(record(), itemDatabase()), pieceRow);
}

void ForgingManager::ItemSelected(int id)
{
    closeScroll();
    if (!LiveForgePopUp)
        choose(itemDatabase().GetItemReference(id));
}

void ForgingManager::choose(const Item* piece)
{
    // No piece, a piece without a next rank and one without a forged id all end in a null reward.
    // That disables the button and leaves the previous id, rank and requirements as they are.
    const auto rewardID = piece && craftedRank(*piece) ? forgedId(piece->id) : std::nullopt;
    const Item* reward = rewardID ? itemDatabase().GetItemReference(*rewardID) : nullptr;
    ItemDisplay = pieceRow(piece);
    OutcomeDisplay = pieceRow(reward);
    StartForgeButton = reward != nullptr;
    if (!reward)
        return;
    itemForgingID = piece->id;
    RankType = *parseRank(piece->Rank);
    showRequirements();
}

void ForgingManager::showRequirements()
{
    const Material& needed = catalogue().materials[indexOf(RankType)];
    MaterialImage = needed.icon;
    materialColour = needed.colour;
    MaterialRequirementText = outOf(material(record(), RankType), forgingMaterials) + ' ' + needed.name;

    const auto [pushups, situps, squats, skipping] = forgeSet(RankType);
    ForgeInfo = QString("-%1 Push-Ups\n-%2 Sit-Ups \n-%3 Squats\n-%4 Skipping")
                    .arg(pushups.target)
                    .arg(situps.target)
                    .arg(squats.target)
                    .arg(durationText(skipping.target));
}

void ForgingManager::StartForge()
{
    if (!StartForgeButton || LiveForgePopUp)
        return;
    const auto set = startForge(record(), RankType);
    if (!set) {
        // The shortfall is worded before the cue fires, so the message has its text ready; the set
        // and the pop-up of the forge are still untouched here.
        shortfall = QString("+%1 Required To Forge").arg(missingMaterial(record(), RankType));
        NotEnoughMaterialPopUp.fire();
        return;
    }
    m_set = *set;
    // The requirement text quotes the material count in the record, which startForge() may have
    // changed.
    showRequirements();
    UpdateForging();
    LiveForgePopUp = true;
}

void ForgingManager::plusReps(const QString& Type)
{
    // A type that isn't in the set counts nothing and only causes a redraw.
    if (const auto exercise = std::ranges::find(m_set, Type, &ForgeExercise::type); exercise != m_set.end())
        exercise->tap();
    UpdateForging();
}

void ForgingManager::UpdateForging()
{
    // The first exercise short of its target is marked as the next one. With none left the set is
    // done, and the iterator, now at the end, must not be read.
    const auto next = std::ranges::find_if_not(m_set, &ForgeExercise::reached);
    setDone = next == m_set.end();
    checklist.show(m_set, [nextType = setDone ? QString() : next->type](const ForgeExercise& exercise) {
        return Row{{"type", exercise.type},
                   {"counter",
                    QString("-%1 [%2]").arg(exercise.type.toUpper(), outOf(exercise.count, exercise.target))},
                   {"amount", exercise.step},
                   {"reached", exercise.reached()},
                   {"isNext", exercise.type == nextType}};
    });
}

void ForgingManager::FinishForge()
{
    if (!LiveForgePopUp)
        return;
    // A refused hand-in keeps the forge open with its counts, so the player can go on.
    if (!finishForge(record(), itemForgingID, m_set)) {
        FinishFirst.fire();
        return;
    }
    LiveForgePopUp = false;
    // Must come before choose(nullptr), which blanks both displays; the coroutine works on its own
    // copies.
    RewardAnimation(ItemDisplay, OutcomeDisplay);
    FillItems();
    choose(nullptr);
}

void ForgingManager::YesCancel()
{
    CancelPopUp = false;
    LiveForgePopUp = false;
}

// The picture changes after 1.3 s + 2.55 s = 3.85 s, at the end of the first fade, so that the
// swap itself isn't seen. Closing works once the second fade is over, at 6.4 s.
Routine ForgingManager::RewardAnimation(Row before, Row after)
{
    constexpr GameTime fade = 2550ms;
    RewardScreenAccept = false;
    RewardScreenImage = before;
    RewardScreen = true;
    co_await wait(1300ms);
    faded = true;
    co_await wait(fade);
    RewardScreenImage = after;
    faded = false;
    co_await wait(fade);
    RewardScreenAccept = true;
}

void ForgingManager::OpenMaterials()
{
    materials.show(allRanks, [this](Rank rank) {
        const Material& kind = catalogue().materials[indexOf(rank)];
        return Row{{"name", kind.name},
                   {"icon", kind.icon},
                   {"colour", kind.colour},
                   {"rank", kind.Rank},
                   {"owned", material(record(), rank)}};
    });
    MaterialsInventoryPopUp = true;
}

} // namespace kinetra
