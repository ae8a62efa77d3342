import QtQuick
import Kinetra.Shell
import Kinetra.Ui

// The root of every scene. Its way back leads to the scene `backTo`; with none, set `backName` and handle `back`.
Page {
    id: scenePage

    required property SaveData gameData
    required property SceneLoader sceneLoader
    required property Wallet wallet
    property int backTo: SceneId.HomeScene

    backName: door(backTo)
    onBack: if (backTo >= 0) go(backTo)

    // The objectName of a button that leads to the scene.
    function door(scene: int): string {
        return `Sceneloader(${scene})`;
    }

    function go(scene: int) {
        sceneLoader.Sceneloader(scene);
    }

    SaveWarning {
        reason: scenePage.gameData.saveFailure
    }
}
