/*
 * Offers the next rebirth, carries it out and plays its animation. OpenRebirth shows the
 * requirement of the next tier, and ConfirmRebirth applies the rebirth to the record before
 * anything is animated. RebirthEffect then runs through the phases and ends by showing the race
 * card, which was filled beforehand. FinishedRebirth clears the flags and closes the panel.
 */
#include "training/hero/RebirthRite.h"

#include "catalogue/Catalogue.h"
#include "core/Numbers.h"
#include "training/rules/Rebirth.h"

namespace kinetra {

RebirthRite::RebirthRite(const Shell& shell, const Catalogue& catalogue)
    : Controller(shell), m_catalogue(catalogue)
{
}

void RebirthRite::frame()
{
    RebirthNotification = canBeReborn(record(), m_catalogue.rebirthTiers);
}

void RebirthRite::OpenRebirth()
{
    if (!mayOpen())
        return;
    // The tiers are caught up first, because the next tier and the number shown below both depend
    // on the record.
    catchUpTiers(record(), m_catalogue.rebirthTiers);
    const RebirthTier* tier = nextTier(record(), m_catalogue.rebirthTiers);
    // With no tier left, the panel stays closed and only the cue is fired.
    if (!tier) {
        MaxRebirthPopUp.fire();
        return;
    }

    // A hero with 2 rebirths is shown tier 3.
    tierNumber = record().Rebirths + 1;
    tierCount = static_cast<int>(m_catalogue.rebirthTiers.size());
    RequirementText = QString("REINCARNATION REQUIREMENTS:\n- REACH LEVEL %1").arg(tier->level);
    StatsText = QString("- PLAYER GAIN +%1% MORE XP FROM ALL SOURCES").arg(tier->percentage);
    levelText = outOf(record().Level, tier->level);
    levelProgress = progress(record().Level, tier->level);
    RebirthPopUp = true;
}

void RebirthRite::ConfirmRebirth()
{
    RebirthConfirmPopUp = false;
    const auto tier = beReborn(record(), m_catalogue.rebirthTiers);
    // Only a level that is too low is announced. Any other refusal ends here without a message.
    if (tier.refusedFor(RebirthRefusal::LevelTooLow))
        levelTooLow.fire();
    if (!tier)
        return;

    // The card reads the bonus from the record, so it can be filled only after beReborn has
    // succeeded.
    fillRaceCard(**tier);
    RebirthInProgress = true;
    // The routine runs on by itself, so this method returns while the animation is still playing.
    RebirthEffect();
}

void RebirthRite::FinishedRebirth()
{
    RaceDetails = false;
    RebirthInProgress = false;
    CloseRebirth();
}

void RebirthRite::fillRaceCard(const RebirthTier& tier)
{
    NEWRACE = "NEW RACE : " + tier.race.toUpper();
    Name = "NAME : " + tier.race.toUpper();
    PowerLevel = "POWER LEVEL : " + tier.strength.toUpper();
    // The record holds the bonus as a fraction, so 0.25 reads as +25%.
    Percentage = QString("XP BONUS : +%1%").arg(truncated(record().RebirthXpBonus * 100));
    DescriptionText = tier.description.toUpper();
}

Routine RebirthRite::RebirthEffect()
{
    transforming = true;
    RebirthLoadingBar = 0;
    RebirthDetailsText = QString();
    co_await wait(500ms);

    // Each phase takes 12 * 200 ms = 2.4 s, and the bar moves only at its end. The four together
    // take 9.6 s.
    co_await showPhase("IDENTITY BEING ERAISED", 0.2);
    co_await showPhase("NEW IDENTITY BEING CREATED", 0.5);
    co_await showPhase("LEVEL BEING RESET", 0.8);
    co_await showPhase("YOU ARE BEING REBORN", 1);
    co_await wait(1s);
    transforming = false;

    co_await typeAndErase("REINCARNATION", 50ms, 800ms);
    co_await typeAndErase("COMPLETED", 100ms, 1500ms);
    RaceDetails = true;
}

// The text is taken by value, so the coroutine keeps its own copy across the waits.
Routine RebirthRite::showPhase(QString text, double barAfter)
{
    // Three rounds of none to three dots.
    for (int beat = 0; beat < 12; ++beat) {
        // Beat 7 gives 7 % 4 = 3 dots, and beat 8 starts again with none.
        RebirthDetailsText = text + QString(beat % 4, '.');
        co_await wait(200ms);
    }
    RebirthLoadingBar = barAfter;
}

Routine RebirthRite::typeAndErase(QString word, GameTime letterTime, GameTime holdTime)
{
    // Both loops include the empty text and the full word, so the 9 letters of COMPLETED take 10
    // steps each way.
    for (qsizetype length = 0; length <= word.size(); ++length) {
        RebirthCompletedText = word.left(length);
        co_await wait(letterTime);
    }
    co_await wait(holdTime);
    for (qsizetype length = word.size(); length >= 0; --length) {
        RebirthCompletedText = word.left(length);
        co_await wait(100ms);
    }
    co_await wait(1500ms);
}

} // namespace kinetra
