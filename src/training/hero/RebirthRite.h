#pragma once

#include "shell/Controller.h"

namespace kinetra {

struct Catalogue;
struct RebirthTier;

/// Rebirth: the panel of the next tier, its confirmation, the scripted sequence and the new race's card.
class RebirthRite : public Controller {
    KINETRA_COMPONENT
    KINETRA_SHOWN(bool, RebirthNotification)
    KINETRA_CUE(MaxRebirthPopUp)
    KINETRA_CUE(levelTooLow)

    KINETRA_SHOWN(bool, RebirthPopUp)
    KINETRA_SHOWN(bool, RebirthConfirmPopUp)
    /// The tier on offer, from 1.
    KINETRA_SHOWN(int, tierNumber)
    KINETRA_SHOWN(int, tierCount)
    KINETRA_SHOWN(QString, RequirementText)
    KINETRA_SHOWN(QString, StatsText)
    KINETRA_SHOWN(QString, levelText)
    KINETRA_SHOWN(double, levelProgress)

    KINETRA_SHOWN(bool, RebirthInProgress)
    /// The first half of the sequence, in which the bar fills.
    KINETRA_SHOWN(bool, transforming)
    KINETRA_SHOWN(QString, RebirthDetailsText)
    KINETRA_SHOWN(double, RebirthLoadingBar)
    KINETRA_SHOWN(QString, RebirthCompletedText)

    KINETRA_SHOWN(bool, RaceDetails)
    KINETRA_SHOWN(QString, NEWRACE)
    KINETRA_SHOWN(QString, Name)
    KINETRA_SHOWN(QString, PowerLevel)
    KINETRA_SHOWN(QString, Percentage)
    KINETRA_SHOWN(QString, DescriptionText)

public:
    RebirthRite(const Shell& shell, const Catalogue& catalogue);

    Q_INVOKABLE void OpenRebirth();
    Q_INVOKABLE void CloseRebirth() { RebirthPopUp = false; }
    Q_INVOKABLE void RebirthButton() { RebirthConfirmPopUp = true; }
    Q_INVOKABLE void UnconfirmRebirth() { RebirthConfirmPopUp = false; }
    Q_INVOKABLE void ConfirmRebirth();
    Q_INVOKABLE void FinishedRebirth();

protected:
    void frame() override;

private:
    void fillRaceCard(const RebirthTier& tier);
    Routine RebirthEffect();
    Routine showPhase(QString text, double barAfter);
    Routine typeAndErase(QString word, GameTime letterTime, GameTime holdTime);

    const Catalogue& m_catalogue;
};

} // namespace kinetra
