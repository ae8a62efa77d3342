#pragma once

#include "shell/Controller.h"

namespace kinetra {

/// The settings screen: the sound, the paid changes of plan, the referrals and the deletion of the account.
class SettingManager : public Controller {
    KINETRA_COMPONENT
    /// How the toggle stands when the screen opens.
    KINETRA_SHOWN(bool, SoundToggle)
    KINETRA_SHOWN(int, changePrice)
    KINETRA_SHOWN(bool, changeAffordable)
    /// That picker was left without a choice, so the next visit costs nothing.
    KINETRA_SHOWN(bool, dailiesPaid)
    KINETRA_SHOWN(bool, restDaysPaid)
    KINETRA_SHOWN(bool, ReferralsPopUp)
    /// Empty for a guest.
    KINETRA_SHOWN(QString, accountId)
    KINETRA_SHOWN(bool, dropExperiencePopUp)
    KINETRA_CUE(experienceDropped)
    KINETRA_SHOWN(bool, DeleteAccountPopUp)
    /// The server has been asked, and the screen must stay to hear its answer.
    KINETRA_SHOWN(bool, deleting)
    KINETRA_CUE(deletionFailed)

public:
    struct PlayersID {
        QString current_user_id;
        QString username;
        QString password;
        KINETRA_FIELDS(current_user_id, username, password)
    };

    using Controller::Controller;

    /// The way back, and the only one that stores the toggle.
    Q_INVOKABLE void QuitButton(bool sound);

    Q_INVOKABLE void changeDailies();
    Q_INVOKABLE void changeRestDays();

    Q_INVOKABLE void ViewReferrals() { ReferralsPopUp = true; }
    Q_INVOKABLE void CloseReferrals() { ReferralsPopUp = false; }

    Q_INVOKABLE void OpenSetXP0() { dropExperiencePopUp = true; }
    Q_INVOKABLE void CloseSetXP0() { dropExperiencePopUp = false; }
    Q_INVOKABLE void SetXP0();

    Q_INVOKABLE void OpenDeleteAccount() { DeleteAccountPopUp = true; }
    Q_INVOKABLE void CloseDeleteAccount() { DeleteAccountPopUp = false; }
    Q_INVOKABLE kinetra::Routine DeleteAccount();

protected:
    void start() override;
};

} // namespace kinetra
