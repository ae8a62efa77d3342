/*
 * Ties a component to its scene, through which it reaches the platform, clock and game time.
 */
#include "engine/Component.h"

#include "engine/Scene.h"
#include "platform/Clock.h"

namespace kinetra {

Component::Component(Scene& scene) : m_scene(scene)
{
    // This base constructor runs before child members are built, so an owner enrols ahead of them.
    scene.enrol(*this);
}

const Platform& Component::platform() const
{
    return m_scene.platform();
}

QDateTime Component::now() const
{
    return platform().clock.now();
}

GameTime Component::gameTime() const
{
    return m_scene.scheduler().now();
}

} // namespace kinetra
