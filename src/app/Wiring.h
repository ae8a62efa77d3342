#pragma once

#include "catalogue/Catalogue.h"
#include "engine/Director.h"
#include "shell/Controller.h"

namespace kinetra {

/// Puts one scene together. It starts out with what every scene holds.
class Wiring {
public:
    explicit Wiring(Scene& scene);

    /// Adds a controller, and hands it to the scene's QML file as the required property `name`.
    template <class Type, class... Arguments>
    Type& add(const char* name, Arguments&&... arguments)
    {
        Type& controller = addUnseen<Type>(std::forward<Arguments>(arguments)...);
        m_scene.expose(name, controller);
        return controller;
    }

    /// Adds a controller that the scene does not show.
    template <class Type, class... Arguments>
    Type& addUnseen(Arguments&&... arguments)
    {
        return m_scene.add<Type>(m_shell, std::forward<Arguments>(arguments)...);
    }

    /// One of the components that every scene holds.
    template <class Type>
    Type& held() const
    {
        return *m_scene.find<Type>();
    }

    SaveData& gameData() const { return m_shell.gameData; }
    SceneLoader& sceneLoader() const { return m_shell.sceneLoader; }

    const Catalogue& catalogue = shippedCatalogue();

private:
    Scene& m_scene;
    Shell m_shell;
};

/// The entry for a scene whose QML file has the name of its number and lies in the module Kinetra.`module`.
SceneEntry sceneEntry(SceneId::Number number, const char* module, void (*wire)(Wiring&));

} // namespace kinetra
