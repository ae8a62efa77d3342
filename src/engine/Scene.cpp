#include "engine/Scene.h"

namespace kinetra {

Scene::~Scene()
{
    // Routines refer to their components, and components to those made before them.
    m_scheduler.reset();
    while (!m_owned.empty())
        m_owned.pop_back();
}

void Scene::expose(const QString& name, Component& component)
{
    m_exposed[name] = QVariant::fromValue<QObject*>(&component);
}

void Scene::leaveFor(int sceneNumber)
{
    if (!m_nextScene)
        m_nextScene = sceneNumber;
}

void Scene::start()
{
    tell(&Component::wake);
    tell(&Component::start);
    tell(&Component::frame);
}

void Scene::advance(GameTime elapsed)
{
    m_scheduler->advance(elapsed);
    tell(&Component::frame);
}

void Scene::tell(void (Component::*callback)())
{
    for (Component* component : m_components)
        (component->*callback)();
}

} // namespace kinetra
