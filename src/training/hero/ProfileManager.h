#pragma once

#include "shell/Controller.h"

namespace kinetra {

/// The profile screen: the hero's lifetime totals, and the log of changes to the daily plan.
class ProfileManager : public Controller {
    KINETRA_COMPONENT
    KINETRA_SHOWN(QString, Name)
    KINETRA_SHOWN(QString, Level)
    KINETRA_SHOWN(QString, Rank)
    KINETRA_SHOWN(QString, Title)
    KINETRA_SHOWN(QString, Streak)
    KINETRA_SHOWN(QString, Push)
    KINETRA_SHOWN(QString, Abs)
    KINETRA_SHOWN(QString, Legs)
    KINETRA_SHOWN(QString, Cardio)
    KINETRA_SHOWN(QString, Health)
    KINETRA_SHOWN(QString, Stamina)
    KINETRA_SHOWN(QString, EnemiesKilled)
    /// The bare rank, for its badge.
    KINETRA_SHOWN(QString, heroRank)
    KINETRA_SHOWN(bool, HistoryPopUp)
    KINETRA_ROWS(LogHolder)

public:
    using Controller::Controller;

    Q_INVOKABLE void openHistory() { HistoryPopUp = true; }
    Q_INVOKABLE void closeHistory() { HistoryPopUp = false; }
    Q_INVOKABLE void leave() { goTo(SceneId::HomeScene); }

protected:
    void start() override;

private:
    void SetHistory();
};

} // namespace kinetra
