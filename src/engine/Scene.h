#pragma once

#include "engine/Component.h"

#include <QVariantMap>

#include <any>
#include <memory>
#include <optional>
#include <vector>

namespace kinetra {

/// The components and routines of one screen. It knows nothing of how the screen is drawn.
class Scene {
public:
    explicit Scene(const Platform& platform) : m_platform(platform) {}
    Q_DISABLE_COPY_MOVE(Scene)
    ~Scene();

    template <class Type, class... Arguments>
    Type& add(Arguments&&... arguments)
    {
        auto component = std::make_unique<Type>(std::forward<Arguments>(arguments)...);
        Type& added = *component;
        m_owned.push_back(std::move(component));
        return added;
    }

    /// Hands the component to the scene's QML file, as the required property of that name.
    void expose(const QString& name, Component& component);
    const QVariantMap& exposed() const { return m_exposed; }

    template <class Type>
    Type* find() const
    {
        for (Component* component : m_components) {
            if (auto* found = qobject_cast<Type*>(component))
                return found;
        }
        return nullptr;
    }

    const std::vector<Component*>& components() const { return m_components; }
    const Platform& platform() const { return m_platform; }
    Scheduler& scheduler() { return *m_scheduler; }

    /// Asks for this scene to be replaced. The first request holds.
    void leaveFor(int sceneNumber);
    std::optional<int> nextScene() const { return m_nextScene; }

    /// Inherits the focus and the `handover` from the scene that this one replaces.
    void follow(Scene& previous);
    /// What one component leaves, when it stops, for its like in the next scene.
    std::any handover;

    bool hasFocus() const { return m_hasFocus; }

    void start();
    void startAgain();
    void advance(GameTime elapsed);
    void loseFocus();
    void gainFocus() { m_hasFocus = true; }
    void quit();
    void pressPointer() { tell(&Component::pointerPressed); }
    void stop() { tell(&Component::stop); }

private:
    friend class Component;

    void enrol(Component& component) { m_components.push_back(&component); }
    void tell(void (Component::*callback)());

    const Platform& m_platform;
    std::unique_ptr<Scheduler> m_scheduler = std::make_unique<Scheduler>();
    std::vector<std::unique_ptr<Component>> m_owned;
    std::vector<Component*> m_components;
    QVariantMap m_exposed;
    std::optional<int> m_nextScene;
    bool m_hasFocus = true;
};

} // namespace kinetra
