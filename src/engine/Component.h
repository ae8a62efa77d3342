#pragma once

#include "core/Random.h"
#include "engine/Routine.h"
#include "engine/Rows.h"
#include "engine/Shown.h"
#include "platform/Platform.h"

#include <QDateTime>
#include <QObject>

/// Opens the body of a component's class, and makes the class a QML type of the same name.
#define KINETRA_COMPONENT                                                                                    \
    Q_OBJECT                                                                                                 \
    QML_ELEMENT                                                                                              \
    QML_UNCREATABLE("Components are made by the scene table.")

namespace kinetra {

class Scene;

/// One part of a scene's behaviour. Each callback goes to all components of the scene, in the order in which
/// they were constructed; an owner therefore comes before its children. A constructor only stores its
/// references.
class Component : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit Component(Scene& scene);

    Scene& scene() const { return m_scene; }

protected:
    /// Before any component starts.
    virtual void wake() {}
    /// Once, before the scene is first drawn.
    virtual void start() {}
    /// After the start, and then every frame once the routines have had their turn.
    virtual void frame() {}
    virtual void focusLost() {}
    /// The scene has stood open into another day, and starts that without being loaded again.
    virtual void startAgain() {}
    /// The game is about to end. Whatever the player has earned and not yet been given goes into the record
    /// now; `focusLost` follows.
    virtual void closing() {}
    /// A press anywhere on the screen, whatever it hits.
    virtual void pointerPressed() {}
    /// Just before the scene is replaced.
    virtual void stop() {}

    const Platform& platform() const;
    Random& random() const { return platform().random; }

    /// The device's local date and time.
    QDateTime now() const;
    QDate today() const { return now().date(); }

    /// The time since the scene was made. Unlike `now()`, nobody can set it.
    GameTime gameTime() const;

private:
    friend class Scene;

    Scene& m_scene;
};

} // namespace kinetra
