#pragma once

#include "shell/Controller.h"

namespace kinetra {

struct Catalogue;

/// The panel of lifetime goals, and the popups of their rewards.
class MilestonesController : public Controller {
    KINETRA_COMPONENT
    KINETRA_SHOWN(bool, MilestonesView)
    KINETRA_ROWS(MilestoneRows)
    KINETRA_SHOWN(bool, anyClaimable)
    /// The row at which the panel opens: the first that can be claimed, or else the top one.
    KINETRA_SHOWN(int, openingRow)
    KINETRA_SHOWN(bool, UnlockedTitles)
    /// Every title won since the screen was entered.
    KINETRA_ROWS(TitlesRewardArea)
    KINETRA_SHOWN(bool, UnlockedGems)
    KINETRA_SHOWN(QString, GemsRewarded)

public:
    MilestonesController(const Shell& shell, const Catalogue& catalogue);

    Q_INVOKABLE void OpenMilestones();
    Q_INVOKABLE void CloseMilestones() { MilestonesView = false; }
    Q_INVOKABLE void ClaimMilestone(int milestoneNumber);
    Q_INVOKABLE void CloseTitles() { UnlockedTitles = false; }
    Q_INVOKABLE void CloseGems() { UnlockedGems = false; }

protected:
    void start() override;

private:
    Routine watchForClaims();
    void DrawMilestones();
    void gainTitle(int id);
    void gainGems(int amount);
    QString titleName(int id) const;

    const Catalogue& m_catalogue;
    QList<Row> m_titlesWon;
};

} // namespace kinetra
