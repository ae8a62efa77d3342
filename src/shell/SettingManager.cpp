/*
 * Copies the record's state into the shown fields when the scene starts, and carries out the
 * buttons. The paid changes leave for their scene only if the fee rules agree.
 */
#include "shell/SettingManager.h"

#include "core/Log.h"
#include "record/Resets.h"
#include "shell/OwedPlanChange.h"
#include "shell/SavedLogin.h"
#include "shell/rules/Fees.h"

namespace kinetra {

void SettingManager::start()
{
    SoundToggle = record().Sound;
    changePrice = priceOfChange;
    changeAffordable = canAffordChange(record());
    dailiesPaid = OwedPlanChange(platform()).isOwed();
    restDaysPaid = record().ChangingRestDays;
    accountId = record().playerID;
}

void SettingManager::QuitButton(bool sound)
{
    // The sound setting reaches the record only here, on the way out.
    record().Sound = sound;
    goTo(SceneId::HomeScene);
}

void SettingManager::changeDailies()
{
    const OwedPlanChange change(platform());
    if (!buyPlanChange(record(), change.isOwed()))
        return;
    // Noted before the scene changes, so that the paid change is still owed if the player does not
    // finish it there.
    change.set(true);
    goTo(SceneId::ExercisePickerScene);
}

void SettingManager::changeRestDays()
{
    if (buyRestDayChange(record()))
        goTo(SceneId::RestDayScene);
}

void SettingManager::SetXP0()
{
    dropExperience(record());
    CloseSetXP0();
    experienceDropped.fire();
}

// The server deletes first. If it fails, the login and the record on the device are untouched and
// the player can try again.
Routine SettingManager::DeleteAccount()
{
    const SavedLogin login(platform());
    const PlayersID account{record().playerID, record().Username, login.password()};
    deleting = true;
    const WebReply reply = co_await api().JsonPost("user-delete.php", account);
    if (!reply.ok()) {
        log::debug(reply.error);
        // Cleared only on failure, since success leaves the scene.
        deleting = false;
        deletionFailed.fire();
        co_return;
    }

    login.forgetCredentials();
    gameData().ResetEverything();
    goTo(SceneId::LoginScene);
}

} // namespace kinetra
