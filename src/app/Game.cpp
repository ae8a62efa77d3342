/*
 * Builds the window from QML, opens the first scene in it, and then gives each stretch of time
 * either to a showing advert or to the director, so the scene stands still behind an advert.
 */
#include "app/Game.h"

#include "app/SceneTable.h"
#include "engine/Qml.h"
#include "ui/Pictures.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace kinetra {

Game::Game(const Platform& platform, HouseAdverts& adverts, int firstScene)
    : m_advert(adverts), m_login(platform),
      m_director(std::make_unique<Director>(m_login.platform(), sceneTable(), m_engine))
{
    m_engine.addImportPath("qrc:/qml");
    addPictureProviders(m_engine);

    QQmlComponent file(&m_engine, QUrl("qrc:/qml/Kinetra/App/GameWindow.qml"));
    auto root = createFromQml(file, {{"director", QVariant::fromValue(m_director.get())},
                                     {"advert", QVariant::fromValue(&m_advert)},
                                     {"login", QVariant::fromValue(&m_login)}});
    // The cast gives null if the QML root is not a window.
    m_window.reset(qobject_cast<QQuickWindow*>(root.release()));
    if (!m_window)
        qFatal("The window could not be made");

    m_director->open(firstScene, *m_window->property("stage").value<QQuickItem*>());
    m_window->show();
}

void Game::advance(GameTime elapsed)
{
    // The call in which an advert ends still returns true, so the scene gets none of that time.
    if (!m_advert.advance(elapsed))
        m_director->advance(elapsed);
}

Game::~Game()
{
    // The scene lies in the window, and the window refers to the director.
    m_director->close();
}

} // namespace kinetra
