/*
 * Declares the login scene's controller and the JSON shapes it exchanges with the server. The page
 * binds to the shown properties, calls the invokable methods and reacts to the cues. Network work
 * runs in routines that report back through those properties and cues.
 */
#pragma once

#include "shell/Controller.h"

namespace kinetra {

/// The login scene: logs in with the saved login, or offers login, sign-up and the guest entry.
class AccountAPI : public Controller {
    // The three button flags start out unset by this class and are chosen together in
    // showButtons(), after a failed attempt.
    KINETRA_COMPONENT
    KINETRA_SHOWN(bool, CreateAccountPopUp)
    KINETRA_SHOWN(bool, LoginAccountPopUp)
    KINETRA_SHOWN(bool, LoggingInPopUp)
    KINETRA_SHOWN(bool, LoginButton)
    KINETRA_SHOWN(bool, SignUpButton)
    KINETRA_SHOWN(bool, GuestButton)
    /// Why the server was last out of reach: its certificate could not be checked.
    KINETRA_SHOWN(bool, untrusted)
    /// What the two login fields are filled with.
    KINETRA_SHOWN(QString, UsernameLogin)
    KINETRA_SHOWN(QString, PasswordLogin)
    KINETRA_CUE(PasswordsDontMatch)
    KINETRA_CUE(UsernameAlreadyTaken)
    KINETRA_CUE(DontMatch)
    KINETRA_CUE(tooManyAttempts)
    KINETRA_CUE(nameRefused)
    KINETRA_CUE(unreachable)
    KINETRA_CUE(accountCreated)

public:
    // Public because LoginKeeper recognises login requests by this name and sends its own to the
    // same script.
    static constexpr const char* loginScript = "login-datacode.php";

    // Also built by LoginKeeper when it renews a login from the saved name and password.
    struct LoginInfo {
        QString username;
        QString password;
        KINETRA_FIELDS(username, password)
    };

    // The answer to a login: only the number, with which GetUser() then asks for the name.
    struct PlayersID {
        int ID = 0;
        KINETRA_FIELDS(ID)
    };

    struct AccountCreation {
        QString username;
        QString password;
        // The opposite of the page's public toggle.
        bool anonymous = false;
        KINETRA_FIELDS(username, password, anonymous)
    };

    // Of these only Username is used, and an empty one is treated as no user.
    struct User {
        QString ID;
        QString Username;
        QString Level;
        KINETRA_FIELDS(ID, Username, Level)
    };

    using Controller::Controller;

    // Repeats the launch, so it tries the saved login and not what stands in the fields.
    Q_INVOKABLE void RetryConnectionButton() { StartProcesses(); }
    // Enters without setting LoggedIn, so the login scene will try the saved login again next
    // time.
    Q_INVOKABLE void GuestButtonClicked() { goTo(SceneId::StartScene); }

    Q_INVOKABLE void OpenLogin() { LoginAccountPopUp = true; }
    Q_INVOKABLE void CloseLogin() { LoginAccountPopUp = false; }
    Q_INVOKABLE void LoginButtonPressed(const QString& username, const QString& password);

    Q_INVOKABLE void OpenCreateAccount() { CreateAccountPopUp = true; }
    Q_INVOKABLE void CloseCreateAccount() { CreateAccountPopUp = false; }
    Q_INVOKABLE void CreateAccountButton(const QString& Username, const QString& Password1,
                                         const QString& Password2, bool PublicToggle);

protected:
    void start() override;

private:
    Routine StartProcesses();
    Routine Login(LoginInfo attempt);
    Routine GetUser(int ID, QString password);
    Routine SignUp(AccountCreation account);
    void fillLoginFields();
    void showButtons();
    void goOffline(const WebReply& failure);

    // Whether the last attempt ended in goOffline(); it decides between the guest button and the
    // other two.
    bool Offline = false;
    // Kept so that CreateAccountButton() can tell whether a sign-up is still under way.
    Routine m_signUp;
};

} // namespace kinetra
