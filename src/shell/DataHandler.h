#pragma once

#include "shell/Controller.h"

namespace kinetra {

/// The start screen: continue, new game, sign-out and the version check.
class DataHandler : public Controller {
    KINETRA_COMPONENT
    /// The card of the saved hero, shown once there is one.
    KINETRA_SHOWN(bool, NewSave)
    /// The path of a saved game that could not be loaded; empty as a rule.
    KINETRA_SHOWN(QString, setAsideAs)
    KINETRA_SHOWN(bool, AreYouSurePopUp)
    KINETRA_SHOWN(bool, UpdatePopUp)
    KINETRA_SHOWN(bool, hasStoreLink)
    /// Empty for a guest.
    KINETRA_SHOWN(QString, playerName)
    KINETRA_SHOWN(QString, version)
    KINETRA_SHOWN(QString, rank)
    KINETRA_SHOWN(int, level)
    KINETRA_SHOWN(int, streak)

public:
    using Controller::Controller;

    Q_INVOKABLE void LoadData();
    Q_INVOKABLE void NewData() { AreYouSurePopUp = true; }
    Q_INVOKABLE void CloseNewData() { AreYouSurePopUp = false; }
    Q_INVOKABLE void ConfirmButton();
    Q_INVOKABLE void SignOut();
    void OpenUpdateNotification() { UpdatePopUp = true; }
    Q_INVOKABLE void CloseUpdateNotification() { UpdatePopUp = false; }
    Q_INVOKABLE void OpenLink();

Q_SIGNALS:
    /// Continue has set the maximum mana by its formula; whatever multiplies it must do so again now.
    void maxManaReset();

protected:
    void start() override;

private:
    Routine checkVersion();
    void copySavedLogin();
};

} // namespace kinetra
