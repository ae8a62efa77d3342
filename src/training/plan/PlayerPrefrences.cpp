/*
 * Lets the player build a daily plan in m_draft, a copy of the record made at the start, so that
 * leaving early changes nothing stored. Taps on a slot edit the draft and redraw its rows, while
 * the exercise list is filled from a range of exercise numbers. FinishSelection is the one way
 * from the draft to the record, and a preset goes through it too.
 */
#include "training/plan/PlayerPrefrences.h"

#include "core/Numbers.h"
#include "record/Rank.h"
#include "shell/OwedPlanChange.h"
#include "training/plan/ExercisePictures.h"

namespace kinetra {

// The draft has to be copied before UpdateScreen draws from it. The preset rows are worked out
// once here, from the record and not from the draft.
void PlayerPrefrences::start()
{
    m_draft = record();
    ranked = hasRank(record());
    presets.show({presetRow(preset::easy), presetRow(preset::medium), presetRow(preset::hard),
                  presetRow(preset::easyClassic), presetRow(preset::classic)});
    All();
    UpdateScreen();
    OpenInfo();
}

// Remembers the slot for ChooseEvercise, which receives the exercise alone and so relies on this
// call having come first.
void PlayerPrefrences::Open(int slot)
{
    CurrentChoice = slot;
    OptionChoices = true;
}

void PlayerPrefrences::AddReps(int slot)
{
    // Slots are numbered from 1 on the screen and from 0 in dailySlots, so slot 1 is entry 0.
    raiseTarget(m_draft, dailySlots.at(slot - 1));
    UpdateScreen();
}

void PlayerPrefrences::MinusReps(int slot)
{
    lowerTarget(m_draft, dailySlots.at(slot - 1));
    UpdateScreen();
}

void PlayerPrefrences::ChooseEvercise(int choice)
{
    chooseExercise(m_draft, dailySlots.at(CurrentChoice - 1), choice);
    UpdateScreen();
    CloseChoices();
}

void PlayerPrefrences::FinishSelection()
{
    if (!hasAllExercises(m_draft)) {
        SelectAll.fire();
    } else if (!hasAllTargets(m_draft)) {
        SelectReps.fire();
    } else {
        // Making a plan where there was none is free, and leaves a paid change owed.
        if (hasCompletePlan(record()))
            OwedPlanChange(platform()).set(false);
        // The check for a complete plan must come before this, since adopting the draft would make
        // a first plan look like a change to an old one.
        adoptPlan(record(), m_draft);
        goTo(ranked ? SceneId::HomeScene : SceneId::RankAssessmentScene);
    }
}

void PlayerPrefrences::UpdateScreen()
{
    QList<Row> rows;
    for (const Slot& slot : dailySlots) {
        const int exercise = m_draft.*slot.exercise;
        // value() gives an empty name for a number outside the list, and the row then shows no
        // prompt to change.
        const QString name = record().AvailableExercises.value(exercise);
        rows << Row{{"chosenText", name.isEmpty() ? name : name + " - CLICK TO CHANGE"},
                    {"picture", exercisePicture(exercise)},
                    {"reps", m_draft.*slot.target}};
    }
    plan.show(rows);
}

void PlayerPrefrences::list(Family family)
{
    QList<Row> rows;
    for (int exercise = family.first; exercise <= family.last; ++exercise) {
        rows << Row{{"exercise", exercise},
                    {"exerciseName", record().AvailableExercises[exercise]},
                    {"xpCount", formatted(record().AvailableExercisesXP[exercise])},
                    {"drawing", exercisePicture(exercise)}};
    }
    ExerciseHolder.show(rows);
}

// A preset is submitted at once, so its choice also leaves the screen if the draft passes the
// checks.
void PlayerPrefrences::select(const Preset& preset)
{
    applyPreset(m_draft, preset);
    FinishSelection();
}

// Applies the preset to a throwaway copy of the record and prices that, so the experience shown
// comes from the same rule as a real day and the record stays untouched.
Row PlayerPrefrences::presetRow(const Preset& preset) const
{
    LevelData trial = record();
    applyPreset(trial, preset);
    priceTheDay(trial);

    QStringList lines;
    for (const Slot& slot : dailySlots)
        lines
            << QString("%1 × %2").arg(trial.*slot.target).arg(trial.AvailableExercises[trial.*slot.exercise]);
    return {{"name", preset.name},
            {"key", QString(preset.name).remove(' ')},
            {"exercises", lines.join('\n')},
            {"experience", trial.XPamount}};
}

} // namespace kinetra
