#pragma once

#include "shell/Controller.h"
#include "world/EventClient.h"
#include "world/rules/DungeonDetail.h"

namespace kinetra {

/// The dungeon map: energy, the day's specials, a dungeon's details, and the way in.
class DungeonWebManager : public Controller {
    KINETRA_COMPONENT
    KINETRA_SHOWN(QString, EnergyText)
    KINETRA_SHOWN(int, EnergySlider)
    KINETRA_SHOWN(int, MaxEnergy)
    KINETRA_SHOWN(QString, Coins)
    /// The names of the specials that are still open today.
    KINETRA_SHOWN(QStringList, SpecialDungeons)

    // The details of a dungeon and of the event are told through the same texts.
    KINETRA_SHOWN(bool, DetailsPopUp)
    KINETRA_SHOWN(bool, EventPopUp)
    KINETRA_SHOWN(QString, PopUpImage)
    KINETRA_SHOWN(QString, PopUpTitle)
    KINETRA_SHOWN(QString, PopUpDescription)
    KINETRA_SHOWN(QString, PopUpPrice)
    KINETRA_SHOWN(bool, priced)
    /// Whether the hero has the coins and the energy to enter.
    KINETRA_SHOWN(bool, affordable)
    KINETRA_ROWS(DungeonTopDrops)

    KINETRA_SHOWN(bool, EliteTrials)
    KINETRA_ROWS(trials)
    KINETRA_SHOWN(QString, refusalText)
    KINETRA_CUE(NotEnoughMoney)
    KINETRA_CHILD(kinetra::EventClient, eventClient)

public:
    DungeonWebManager(const Shell& shell, const Catalogue& catalogue, const DungeonDetailTable& details);

    /// A dungeon's name, or "Event". Any other opens nothing.
    Q_INVOKABLE void OpenDetails(const QString& ChosenDungeon);
    Q_INVOKABLE void CloseDetails() { DetailsPopUp = false; }
    Q_INVOKABLE void CloseEventDetails() { EventPopUp = false; }
    Q_INVOKABLE void EnterDungeon();

    Q_INVOKABLE void OpenEliteTrials() { EliteTrials = true; }
    Q_INVOKABLE void CloseEliteTrials() { EliteTrials = false; }
    Q_INVOKABLE void EnterEliteDungeons(const QString& DungeonType);

protected:
    void start() override;
    void frame() override;

private:
    void choose(const DungeonDetail& detail);
    void openEvent();
    void NotEnough(const QString& text);
    Routine AdvancedEliteProcess();

    const Catalogue& m_catalogue;
    const DungeonDetailTable& m_details;
    QString m_openDungeon;
    int m_dungeonPrice = 0;
    /// Set once an entry is paid for, so that no second press pays again.
    bool m_entered = false;
};

} // namespace kinetra
