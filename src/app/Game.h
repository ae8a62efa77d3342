#pragma once

#include "app/AdvertScreen.h"
#include "engine/Director.h"
#include "shell/LoginKeeper.h"

#include <QQmlEngine>

class QQuickWindow;

namespace kinetra {

/// The window and the scenes in it. Whoever owns the game turns its clock.
class Game {
public:
    Game(const Platform& platform, HouseAdverts& adverts, int firstScene);
    Q_DISABLE_COPY_MOVE(Game)
    ~Game();

    /// Game time stands still while an advert shows.
    void advance(GameTime elapsed);

    Director& director() { return *m_director; }
    QQuickWindow& window() { return *m_window; }

private:
    QQmlEngine m_engine;
    AdvertScreen m_advert;
    LoginKeeper m_login;
    std::unique_ptr<Director> m_director;
    std::unique_ptr<QQuickWindow> m_window;
};

} // namespace kinetra
