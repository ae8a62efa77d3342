#pragma once

#include "engine/Scene.h"
#include "platform/Settings.h"
#include "platform/fake/Fakes.h"
#include "shell/Controller.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace kinetra {

/// A scene without a screen, on fake services and an empty data folder. Add components, set `record`, then
/// start the scene.
struct SceneFixture : testing::Test, FakePlatform {
    SceneFixture() : FakePlatform(dice) {}

    template <class Type, class... Arguments>
    Type& add(Arguments&&... arguments)
    {
        return scene.add<Type>(shell, std::forward<Arguments>(arguments)...);
    }

    void pass(GameTime span)
    {
        for (constexpr GameTime frame = 20ms; span > 0ms; span -= frame) {
            clock.advance(frame);
            scene.advance(frame);
        }
    }

    /// Answers the oldest open request and lets a frame pass.
    void answer(const WebReply& reply)
    {
        ASSERT_FALSE(web.calls.isEmpty());
        web.calls.takeFirst().answer(reply);
        pass(20ms);
    }

    void answer(const char* body) { answer({WebReply::Outcome::Succeeded, 200, body}); }

    QTemporaryDir folder;
    LoadedDice dice;

    Scene scene{withFolder()};
    SaveData& gameData = scene.add<SaveData>(scene);
    Shell shell{gameData, scene.add<SceneLoader>(gameData)};
    LevelData& record = gameData.Data;

private:
    const Platform& withFolder()
    {
        settings = {.dataDir = folder.path(), .apiToken = "token"};
        return platform;
    }
};

} // namespace kinetra
