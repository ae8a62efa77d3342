/*
 * Passes each event to the components in the order of their enrolment; `advance` resumes the
 * routines first, so that `frame` sees their effects at once.
 */
#include "engine/Scene.h"

namespace kinetra {

Scene::~Scene()
{
    // Routines refer to their components, and components to those made before them.
    m_scheduler.reset();
    // Popping from the back destroys the newest first, an order that clearing the vector would not
    // promise.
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

void Scene::follow(Scene& previous)
{
    // The previous scene must have stopped by now, since components leave their handover then.
    handover = std::move(previous.handover);
    m_hasFocus = previous.m_hasFocus;
}

void Scene::start()
{
    tell(&Component::wake);
    tell(&Component::start);
    tell(&Component::frame);
}

void Scene::startAgain()
{
    tell(&Component::startAgain);
    tell(&Component::frame);
}

void Scene::advance(GameTime elapsed)
{
    m_scheduler->advance(elapsed);
    tell(&Component::frame);
}

void Scene::loseFocus()
{
    m_hasFocus = false;
    tell(&Component::focusLost);
}

void Scene::quit()
{
    tell(&Component::closing);
    loseFocus();
}

void Scene::tell(void (Component::*callback)())
{
    // A callback must not construct a component, because enrolling it could reallocate the vector
    // under this loop.
    for (Component* component : m_components)
        (component->*callback)();
}

} // namespace kinetra
