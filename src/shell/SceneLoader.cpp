/*
 * Changes scenes in a fixed order: ask the doorkeeper, save, leave.
 */
#include "shell/SceneLoader.h"

#include "engine/Scene.h"
#include "shell/SaveData.h"

namespace kinetra {

SceneLoader::SceneLoader(SaveData& gameData) : Component(gameData.scene()), m_gameData(gameData) {}

int SceneLoader::previousScene() const
{
    return scene().previousScene;
}

void SceneLoader::Sceneloader(int SceneIndex)
{
    if (!doorkeeper())
        return;
    // Saving follows the doorkeeper, so that whatever it did to the record is saved too.
    m_gameData.SaveToJson();
    scene().leaveFor(SceneIndex);
}

} // namespace kinetra
