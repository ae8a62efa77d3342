/*
 * Runs the login scene. At the start the saved login is tried; success fetches the user, stores
 * the login and moves on to the start scene. A refused login leaves the player with the login and
 * sign-up buttons, while a server that gives no usable answer leads to the guest entry. LoggedIn
 * in the record is set only once the user has been fetched, so it tells the callers how an attempt
 * ended.
 */
#include "shell/AccountAPI.h"

#include "core/Log.h"
#include "shell/Replies.h"
#include "shell/SavedLogin.h"

namespace kinetra {
namespace {

// The statuses by which servers say that a name and a password do not belong together, or that a name is
// taken.
constexpr std::array wrongLoginStatuses{401, 406, 500};
constexpr int nameTakenStatus = 500;
constexpr int slowDownStatus = 429;
/// As for the empty login of a device that has none saved.
constexpr int unusableStatus = 400;

} // namespace

void AccountAPI::start()
{
    StartProcesses();
    if (!record().LoggedIn)
        fillLoginFields();
}

Routine AccountAPI::StartProcesses()
{
    if (record().LoggedIn) {
        goTo(SceneId::StartScene);
        co_return;
    }

    const SavedLogin saved(platform());
    const LoginInfo attempt{saved.username(), saved.password()};
    // Awaited, so that LoggedIn and Offline are settled before the buttons are chosen.
    co_await Login(attempt);
    if (!record().LoggedIn)
        showButtons();
}

void AccountAPI::LoginButtonPressed(const QString& username, const QString& password)
{
    Login({username, password});
}

// The login is taken by value because it must outlive the waits for the server.
Routine AccountAPI::Login(LoginInfo attempt)
{
    LoggingInPopUp = true;
    const WebReply reply = co_await api().JsonPost(loginScript, attempt);
    LoggingInPopUp = false;
    // Cleared on each answer; goOffline() sets it again if this attempt fails that way too.
    Offline = false;

    if (const auto account = reply.ok() ? readRecord<PlayersID>(reply.body) : std::nullopt) {
        co_await GetUser(account->ID, attempt.password);
        co_return;
    }
    log::debug(reply.error);
    // Status 500 counts as a wrong login here, but as a taken name in SignUp().
    if (std::ranges::count(wrongLoginStatuses, reply.status) > 0)
        DontMatch.fire();
    else if (reply.status == slowDownStatus)
        tooManyAttempts.fire();
    else if (reply.status != unusableStatus)
        goOffline(reply);
}

Routine AccountAPI::GetUser(int ID, QString password)
{
    const WebReply reply = co_await api().QueryGet("getuser.php", "id", ID);
    const auto player = reply.ok() ? readRecord<User>(reply.body) : std::nullopt;
    // A reply without a name counts as a failure, so nothing is stored and the saved login stays
    // as it was.
    if (!player || player->Username.isEmpty()) {
        log::warning("Failed To Get User");
        goOffline(reply);
        co_return;
    }

    const SavedLogin saved(platform());
    // Stores the name as the server spells it, with the password that was just accepted.
    saved.storeCredentials(player->Username, password);
    saved.storeId(QString::number(ID));
    gameData().UpdateUser();
    record().LoggedIn = true;
    goTo(SceneId::StartScene);
}

void AccountAPI::CreateAccountButton(const QString& Username, const QString& Password1,
                                     const QString& Password2, bool PublicToggle)
{
    if (Password1 != Password2)
        PasswordsDontMatch.fire();
    else if (!m_signUp.isRunning())
        m_signUp = SignUp({Username, Password1, !PublicToggle});
}

Routine AccountAPI::SignUp(AccountCreation account)
{
    const WebReply reply = co_await api().JsonPost("users.php", account);
    if (!reply.ok()) {
        if (reply.status == nameTakenStatus)
            UsernameAlreadyTaken.fire();
        else if (reply.status == unusableStatus)
            nameRefused.fire();
        else if (reply.status == slowDownStatus)
            tooManyAttempts.fire();
        else
            goOffline(reply);
        co_return;
    }

    // Signing up does not log in: the new login is stored and put into the fields, and the player
    // still has to send it.
    SavedLogin(platform()).storeCredentials(account.username, account.password);
    fillLoginFields();
    CloseCreateAccount();
    accountCreated.fire();
}

void AccountAPI::fillLoginFields()
{
    const SavedLogin saved(platform());
    // Both parts are needed; with one missing the fields keep what they hold.
    if (!saved.username().isEmpty() && !saved.password().isEmpty()) {
        UsernameLogin = saved.username();
        PasswordLogin = saved.password();
    }
}

void AccountAPI::showButtons()
{
    // Guest entry and login exclude each other, depending on whether the server was reached.
    LoginButton = !Offline;
    SignUpButton = !Offline;
    GuestButton = Offline;
}

// Whatever keeps the server from giving its verdict must not lock the player out of their own save.
void AccountAPI::goOffline(const WebReply& failure)
{
    untrusted = failure.untrusted;
    // At the launch the page says so by itself.
    if (LoginButton || GuestButton)
        unreachable.fire();
    Offline = true;
    // This must follow the check of the buttons above: none is shown during the first attempt, and
    // showButtons() below would make that check true.
    CloseLogin();
    CloseCreateAccount();
    showButtons();
}

} // namespace kinetra
