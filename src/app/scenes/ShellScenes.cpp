/*
 * Lists the scenes around the game proper: login, start, new game and settings. The program opens
 * on the login scene, so its entry must stay in the table. Each function adds its controllers
 * under the names that the QML file requires.
 */
#include "app/SceneTable.h"
#include "app/Wiring.h"
#include "shell/AccountAPI.h"
#include "shell/DataHandler.h"
#include "shell/OpenURL.h"
#include "shell/SettingManager.h"
#include "shell/SoundEffectPlayer.h"
#include "shell/WelcomeAnimated.h"
#include "world/rules/SkillNodes.h"

namespace kinetra {
namespace {

void wireLogin(Wiring& scene)
{
    scene.add<AccountAPI>("account");
}

void wireStart(Wiring& scene)
{
    auto& start = scene.add<DataHandler>("start");
    // The start scene needs the same hook as the home scene, since the maximum can be reset in
    // either. The lambda refers to the scene's save data, which outlives the wiring.
    QObject::connect(&start, &DataHandler::maxManaReset, &start,
                     [&record = scene.gameData().Data] { reapplyStaminaNodes(record, shippedSkillNodes()); });
}

void wireNewGame(Wiring& scene)
{
    scene.add<WelcomeAnimated>("welcome");
}

void wireSettings(Wiring& scene)
{
    scene.add<SettingManager>("settings");
    scene.add<OpenURL>("links");
    // "sample" is the property's name, while "click" goes on to the player's constructor.
    scene.add<SoundEffectPlayer>("sample", "click");
}

} // namespace

SceneTable shellScenes()
{
    return {
        sceneEntry(SceneId::LoginScene, "Shell", wireLogin),
        sceneEntry(SceneId::StartScene, "Shell", wireStart),
        sceneEntry(SceneId::NewGameScene, "Shell", wireNewGame),
        sceneEntry(SceneId::SettingsScene, "Shell", wireSettings),
    };
}

} // namespace kinetra
