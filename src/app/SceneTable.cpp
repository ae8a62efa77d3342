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
    include(dungeonScenes());
    include(socialScenes());
    return table;
}

} // namespace kinetra
