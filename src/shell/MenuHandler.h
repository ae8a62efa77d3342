#pragma once

#include "shell/Controller.h"

namespace kinetra {

/// The two doors of the home screen that do more than switch scenes.
class MenuHandler : public Controller {
    KINETRA_COMPONENT
    KINETRA_SHOWN(bool, RestDayPopUp)
    KINETRA_SHOWN(bool, CraftingPopUp)

public:
    using Controller::Controller;

    Q_INVOKABLE void EnterDungeonPage()
    {
        if (!mayOpen())
            return;
        if (record().BreakDay)
            RestDayPopUp = true;
        else
            goTo(SceneId::DungeonMapScene);
    }

    Q_INVOKABLE void ClosePopUp() { RestDayPopUp = false; }
    Q_INVOKABLE void OpenCrafting() { CraftingPopUp = mayOpen(); }
    Q_INVOKABLE void CloseCrafting() { CraftingPopUp = false; }
};

} // namespace kinetra
