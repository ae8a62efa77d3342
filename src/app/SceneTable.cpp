/*
 * Joins the seven features' scene lists into one, in the order of the calls; a feature's scenes
 * enter the table only through its `include` line.
 */
#include "app/SceneTable.h"

namespace kinetra {

SceneTable sceneTable()
{
    SceneTable table;
    const auto include = [&table](const SceneTable& scenes) {
        table.insert(table.end(), scenes.begin(), scenes.end());
    };
    include(shellScenes());
    include(homeScenes());
    include(trainingScenes());
    include(itemScenes());
    include(dungeonScenes());
    include(worldScenes());
    include(socialScenes());
    return table;
}

} // namespace kinetra
