import QtQuick
import Kinetra.Shell
import Kinetra.Ui

ScenePage {
    id: page

    required property AccountAPI account

    canGoBack: false
    padding: 24
    spacing: 12
    backdrop: TitleArt {}

    Spacer {}
    Paragraph {
        visible: page.account.LoginButton || page.account.GuestButton
        text: !page.account.GuestButton ? "An account lets you race your friends."
            : (page.account.untrusted ? "The server's certificate cannot be checked." : "The server cannot be reached.")
              + " You can still train: your hero lives on this device."
    }
    ActionButton {
        objectName: "OpenLogin"
        visible: page.account.LoginButton
        primary: page.account.UsernameLogin !== ""
        leads: primary
        text: primary ? "LOG IN" : "Log in"
        onClicked: page.account.OpenLogin()
    }
    ActionButton {
        objectName: "OpenCreateAccount"
        visible: page.account.SignUpButton
        primary: page.account.UsernameLogin === ""
        leads: primary
        text: primary ? "CREATE ACCOUNT" : "Create account"
        onClicked: page.account.OpenCreateAccount()
    }
    ActionButton {
        objectName: "GuestButtonClicked"
        visible: page.account.GuestButton
        primary: true
        text: "PLAY AS GUEST"
        leads: true
        onClicked: page.account.GuestButtonClicked()
    }
    ActionButton {
        objectName: "RetryConnectionButton"
        visible: page.account.GuestButton
        text: "Retry connection"
        picture: "cycle"
        onClicked: page.account.RetryConnectionButton()
    }

    Dialog {
        open: page.account.LoginAccountPopUp
        motion: Motion.Unfold
        duration: 700
        picture: "key"
        title: "Welcome back"
        closeName: "CloseLogin"
        onDismissed: page.account.CloseLogin()

        Field {
            id: loginName
            objectName: "UsernameLogin"
            placeholderText: "Name"
            text: page.account.UsernameLogin
            maximumLength: 32
            next: loginPassword
            submit: logIn
        }
        Field {
            id: loginPassword
            objectName: "PasswordLogin"
            placeholderText: "Password"
            text: page.account.PasswordLogin
            secret: true
            submit: logIn
        }
        ActionButton {
            id: logIn
            objectName: "LoginButtonPressed"
            primary: true
            available: loginName.length > 0 && loginPassword.length > 0
            text: "LOG IN"
            onClicked: page.account.LoginButtonPressed(loginName.text, loginPassword.text)
        }
    }
    Dialog {
        open: page.account.CreateAccountPopUp
        motion: Motion.Unfold
        duration: 700
        picture: "quill-ink"
        title: "Create your account"
        closeName: "CloseCreateAccount"
        onDismissed: page.account.CloseCreateAccount()

        Field {
            id: newName
            objectName: "Username"
            placeholderText: "Name"
            maximumLength: 32
            next: firstPassword
            submit: signUp
        }
        Field {
            id: firstPassword
            objectName: "Password1"
            placeholderText: "Password"
            secret: true
            next: secondPassword
            submit: signUp
        }
        Field {
            id: secondPassword
            objectName: "Password2"
            placeholderText: "Password again"
            secret: true
            submit: signUp
        }
        Toggle {
            id: publicProfile
            objectName: "PublicToggle"
            checked: true
            text: "Public profile"
            detail: "Show my name on the boards"
        }
        ActionButton {
            id: signUp
            objectName: "CreateAccountButton"
            primary: true
            available: newName.text.trim() !== "" && firstPassword.length > 0
            text: "SIGN UP"
            onClicked: page.account.CreateAccountButton(newName.text.trim(), firstPassword.text, secondPassword.text,
                                                        publicProfile.checked)
        }
    }
    Dialog {
        open: page.account.LoggingInPopUp
        dismissable: false
        title: "Logging in"

        Spinner {}
    }

    Notice {
        cue: page.account.DontMatch
        closeAfter: 1200
        accent: Theme.health
        text: "Wrong name or password"
    }
    Notice {
        cue: page.account.tooManyAttempts
        closeAfter: 2500
        accent: Theme.health
        text: "Too many attempts. Try again in a few minutes."
    }
    Notice {
        cue: page.account.unreachable
        closeAfter: 2500
        accent: Theme.health
        text: page.account.untrusted ? "The server's certificate cannot be checked" : "The server did not answer"
    }
    Notice {
        cue: page.account.nameRefused
        closeAfter: 2500
        accent: Theme.health
        text: "That name cannot be used"
    }
    Notice {
        cue: page.account.PasswordsDontMatch
        closeAfter: 1200
        accent: Theme.health
        text: "The passwords don't match"
    }
    Notice {
        cue: page.account.UsernameAlreadyTaken
        closeAfter: 2500
        accent: Theme.health
        text: "That name is taken, or too like another player's"
    }
    Notice {
        cue: page.account.accountCreated
        closeAfter: 2500
        accent: Theme.done
        picture: "sign-tick"
        text: "Account created. Log in to begin."
    }
}
