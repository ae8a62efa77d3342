#include "shell/SettingManager.h"

#include "core/Log.h"
#include "record/Purse.h"
#include "shell/OwedPlanChange.h"
#include "shell/SavedLogin.h"

namespace kinetra {
namespace {

constexpr int priceOfChange = 300;

} // namespace

void SettingManager::start()
{
    SoundToggle = record().Sound;
    changePrice = priceOfChange;
    changeAffordable = record().Money >= priceOfChange;
    dailiesPaid = OwedPlanChange(platform()).isOwed();
    restDaysPaid = record().ChangingRestDays;
    accountId = record().playerID;
}

void SettingManager::QuitButton(bool sound)
{
    record().Sound = sound;
    goTo(SceneId::HomeScene);
}

void SettingManager::changeDailies()
{
    const OwedPlanChange change(platform());
    if (!change.isOwed() && !pay(record().Money, priceOfChange))
        return;
    change.set(true);
    goTo(SceneId::ExercisePickerScene);
}

void SettingManager::changeRestDays()
{
    if (!record().ChangingRestDays && !pay(record().Money, priceOfChange))
        return;
    record().ChangingRestDays = true;
    goTo(SceneId::RestDayScene);
}

void SettingManager::SetXP0()
{
    record().PlayerXP = 0;
    CloseSetXP0();
    experienceDropped.fire();
}

Routine SettingManager::DeleteAccount()
{
    const SavedLogin login(platform());
    const PlayersID account{record().playerID, record().Username, login.password()};
    deleting = true;
    const WebReply reply = co_await api().JsonPost("user-delete.php", account);
    if (!reply.ok()) {
        log::debug(reply.error);
        deleting = false;
        deletionFailed.fire();
        co_return;
    }

    login.forgetCredentials();
    gameData().ResetEverything();
    goTo(SceneId::LoginScene);
}

} // namespace kinetra
