#include "app/SceneTable.h"
#include "app/Wiring.h"
#include "save/AccountAPI.h"
#include "save/DataHandler.h"
#include "save/OpenURL.h"
#include "save/SettingManager.h"
#include "save/SoundEffectPlayer.h"
#include "save/WelcomeAnimated.h"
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
    scene.add<SoundEffectPlayer>("sample", "click");
}

} // namespace

SceneTable shellScenes()
{
    return {
        sceneEntry(SceneId::LoginScene, "Save", wireLogin),
        sceneEntry(SceneId::StartScene, "Save", wireStart),
        sceneEntry(SceneId::NewGameScene, "Save", wireNewGame),
        sceneEntry(SceneId::SettingsScene, "Save", wireSettings),
    };
}

} // namespace kinetra
