#pragma once

#include "engine/Director.h"

namespace kinetra {

/// Every scene of the game.
SceneTable sceneTable();

// The scenes of each feature, from the files in scenes/.
SceneTable shellScenes();
SceneTable homeScenes();
SceneTable trainingScenes();
SceneTable itemScenes();
SceneTable dungeonScenes();
SceneTable worldScenes();
SceneTable socialScenes();

} // namespace kinetra
