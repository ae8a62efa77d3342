#pragma once

#include "platform/Speaker.h"
#include "shell/SaveData.h"
#include "shell/SceneLoader.h"
#include "shell/WebApi.h"

namespace kinetra {

/// What every scene holds, and every controller is given.
struct Shell {
    SaveData& gameData;
    SceneLoader& sceneLoader;
};

/// A component that works on the player's record: the base of nearly all of them.
class Controller : public Component {
    KINETRA_COMPONENT

public:
    explicit Controller(const Shell& shell) : Component(shell.gameData.scene()), m_shell(shell) {}

protected:
    LevelData& record() const { return m_shell.gameData.Data; }
    SaveData& gameData() const { return m_shell.gameData; }
    WebApi api() const { return WebApi(platform()); }

    void goTo(SceneId::Number next) const { m_shell.sceneLoader.Sceneloader(next); }
    /// Every handler that opens a panel of the home screen asks this first; see `DayStarter`.
    bool mayOpen() const { return m_shell.sceneLoader.doorkeeper(); }

    /// Plays the sound unless the player has turned sound off.
    void playSound(const QString& sound) const
    {
        if (record().Sound)
            platform().speaker.play(sound);
    }

private:
    Shell m_shell;
};

} // namespace kinetra
