/*
 * Runs the start screen. On entry it copies what the page shows out of the record and asks the
 * server about the version. Continue and new game both put the saved login into the record and
 * then change scene, which also saves it.
 */
#include "shell/DataHandler.h"

#include "core/Log.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "record/Resets.h"
#include "shell/SavedLogin.h"

namespace kinetra {

void DataHandler::start()
{
    NewSave = hasProgress(record());
    setAsideAs = gameData().sitting.setAsideAs;
    rank = record().Rank;
    level = record().Level;
    streak = record().Streak;

    const SavedLogin login(platform());
    // Without an id the player is a guest, even if a name is still stored.
    playerName = login.id().isEmpty() ? QString() : login.username();
    version = platform().device.appVersion();
    hasStoreLink = !platform().settings.storeLink.isEmpty();
    checkVersion();
}

void DataHandler::LoadData()
{
    gameData().LoadFromJson();
    resetMaxMana(record());
    // Emitted before goTo() saves, so that multipliers applied at once are part of the saved
    // maximum.
    Q_EMIT maxManaReset();
    copySavedLogin();
    goTo(SceneId::HomeScene);
}

void DataHandler::ConfirmButton()
{
    gameData().ResetEverything();
    gameData().SaveToJson();
    // The reset has blanked the name and id, so they are put back for the new hero.
    copySavedLogin();
    goTo(SceneId::NewGameScene);
}

void DataHandler::SignOut()
{
    const SavedLogin login(platform());
    login.forgetCredentials();
    // forgetCredentials() leaves the id, which alone would still mark an account.
    login.storeId({});
    // Must be cleared before the change of scene, since the login scene skips the login while it
    // is set.
    record().LoggedIn = false;
    goTo(SceneId::LoginScene);
}

void DataHandler::OpenLink()
{
    if (hasStoreLink)
        platform().device.openLink(platform().settings.storeLink);
}

Routine DataHandler::checkVersion()
{
    const WebReply reply =
        co_await api().QueryGet("new_version.php", "Current_version", *version, "OS", "Android");
    if (!succeeded(reply))
        co_return;

    // Only the exact text "true" counts; any other successful answer opens the notice.
    const bool upToDate = reply.body == "true";
    log::debug(QString::fromUtf8(reply.body));
    log::debug(upToDate ? "is Updated" : "is not Updated");
    if (!upToDate)
        OpenUpdateNotification();
}

void DataHandler::copySavedLogin()
{
    const SavedLogin login(platform());
    record().Username = login.username();
    record().playerID = login.id();
}

} // namespace kinetra
