#include "app/SceneTable.h"
#include "app/Wiring.h"
#include "save/AccountAPI.h"
#include "save/DataHandler.h"
#include "save/WelcomeAnimated.h"

namespace kinetra {
namespace {

void wireLogin(Wiring& scene)
{
    scene.add<AccountAPI>("account");
}

void wireStart(Wiring& scene)
{
    scene.add<DataHandler>("start");
}

void wireNewGame(Wiring& scene)
{
    scene.add<WelcomeAnimated>("welcome");
}

} // namespace

SceneTable shellScenes()
{
    return {
        sceneEntry(SceneId::LoginScene, "Save", wireLogin),
        sceneEntry(SceneId::StartScene, "Save", wireStart),
        sceneEntry(SceneId::NewGameScene, "Save", wireNewGame),
    };
}

} // namespace kinetra
