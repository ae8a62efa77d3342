/*
 * Builds what the scenes have in common, and the entries that build a scene on demand. The save
 * data and the scene loader come first, because `addUnseen` hands the shell made of them to the
 * controllers that follow.
 */
#include "app/Wiring.h"

#include "shell/NotificationController.h"
#include "shell/Wallet.h"
#include "social/UnsentReps.h"
#include "social/WagerBook.h"

#include <QMetaEnum>

namespace kinetra {
namespace {

Shell addShell(Scene& scene)
{
    // The loader is built on the save data, so the order of the two is fixed.
    auto& gameData = scene.add<SaveData>(scene);
    return {gameData, scene.add<SceneLoader>(gameData)};
}

} // namespace

Wiring::Wiring(Scene& scene) : m_scene(scene), m_shell(addShell(scene))
{
    scene.expose("gameData", m_shell.gameData);
    scene.expose("sceneLoader", m_shell.sceneLoader);
    add<Wallet>("wallet");
    addUnseen<NotificationController>();
    addUnseen<WagerBook>();
    addUnseen<UnsentReps>();
}

SceneEntry sceneEntry(SceneId::Number number, const char* module, void (*wire)(Wiring&))
{
    // The enum's key is also the file's name: HomeScene in "App" gives
    // qrc:/qml/Kinetra/App/HomeScene.qml. Renaming one means renaming the other.
    const char* name = QMetaEnum::fromType<SceneId::Number>().valueToKey(number);
    return {number, QString("qrc:/qml/Kinetra/%1/%2.qml").arg(module, name), [wire](Scene& scene) {
                // The wiring is gone when this function returns, while the controllers stay with
                // the scene. A connection made in `wire` must therefore not capture the wiring
                // itself.
                Wiring wiring(scene);
                wire(wiring);
            }};
}

} // namespace kinetra
