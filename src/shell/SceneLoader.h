#pragma once

#include "engine/Component.h"
#include "shell/SceneId.h"

namespace kinetra {

class SaveData;

/// The one way to change scenes.
class SceneLoader : public Component {
    KINETRA_COMPONENT
    /// For the way back from a scene that has more than one door.
    Q_PROPERTY(int previousScene READ previousScene CONSTANT)

public:
    explicit SceneLoader(SaveData& gameData);

    /// Asked before any door or panel of the scene opens. It may first do what is overdue, and may refuse.
    std::function<bool()> doorkeeper = [] { return true; };

    int previousScene() const;

    /// Saves the record and asks for the scene, which is a `SceneId`.
    Q_INVOKABLE void Sceneloader(int SceneIndex);

private:
    SaveData& m_gameData;
};

} // namespace kinetra
