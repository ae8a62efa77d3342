#pragma once

#include "shell/Controller.h"
#include "training/rules/Plan.h"

namespace kinetra {

/// The exercise picker. The record keeps the old plan until the new one is complete and stored.
class PlayerPrefrences : public Controller {
    KINETRA_COMPONENT
    KINETRA_SHOWN(bool, Info)
    KINETRA_SHOWN(bool, OptionChoices)
    /// The slot being chosen, from 1.
    KINETRA_SHOWN(int, CurrentChoice)
    /// False on the way into a new game.
    KINETRA_SHOWN(bool, ranked)
    KINETRA_CUE(SelectAll)
    KINETRA_CUE(SelectReps)
    KINETRA_ROWS(plan)
    KINETRA_ROWS(presets)
    KINETRA_ROWS(ExerciseHolder)

public:
    using Controller::Controller;

    Q_INVOKABLE void OpenInfo() { Info = true; }
    Q_INVOKABLE void CloseInfo() { Info = false; }

    /// These three take the slot's number, from 1.
    Q_INVOKABLE void Open(int slot);
    Q_INVOKABLE void AddReps(int slot);
    Q_INVOKABLE void MinusReps(int slot);

    Q_INVOKABLE void ChooseEvercise(int choice);
    Q_INVOKABLE void CloseChoices() { OptionChoices = false; }

    Q_INVOKABLE void Push() { list(family::push); }
    Q_INVOKABLE void Abs() { list(family::abs); }
    Q_INVOKABLE void Legs() { list(family::legs); }
    Q_INVOKABLE void Pull() { list(family::pull); }
    Q_INVOKABLE void Skills() { list(family::skills); }
    Q_INVOKABLE void Cardio() { list(family::cardio); }
    Q_INVOKABLE void Weights() { list(family::weights); }
    Q_INVOKABLE void All() { list(family::all); }

    Q_INVOKABLE void SelectEasy() { select(preset::easy); }
    Q_INVOKABLE void SelectMedium() { select(preset::medium); }
    Q_INVOKABLE void SelectHard() { select(preset::hard); }
    Q_INVOKABLE void SelectEasyClassic() { select(preset::easyClassic); }
    Q_INVOKABLE void SelectClassic() { select(preset::classic); }

    Q_INVOKABLE void FinishSelection();

protected:
    void start() override;

private:
    void UpdateScreen();
    void list(Family family);
    void select(const Preset& preset);
    Row presetRow(const Preset& preset) const;

    /// A copy of the record, of which only the plan counts.
    LevelData m_draft;
};

} // namespace kinetra
