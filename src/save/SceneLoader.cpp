/*
 * Changes scenes if the doorkeeper allows it, saving first because the next scene loads its record
 * from the file.
 */
#include "save/SceneLoader.h"

#include "engine/Scene.h"
#include "save/SaveData.h"

namespace kinetra {

SceneLoader::SceneLoader(SaveData& gameData) : Component(gameData.scene()), m_gameData(gameData) {}

void SceneLoader::Sceneloader(int SceneIndex)
{
    if (!doorkeeper())
        return;
    m_gameData.SaveToJson();
    scene().leaveFor(SceneIndex);
}

} // namespace kinetra
