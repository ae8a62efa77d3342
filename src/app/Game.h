#pragma once

#include "engine/Director.h"

#include <QQmlEngine>

class QQuickWindow;

namespace kinetra {

/// The window and the scenes in it. Whoever owns the game turns its clock.
class Game {
public:
    Game(const Platform& platform, int firstScene);
    Q_DISABLE_COPY_MOVE(Game)
    ~Game();

    Director& director() { return *m_director; }
    QQuickWindow& window() { return *m_window; }

private:
    QQmlEngine m_engine;
    std::unique_ptr<Director> m_director;
    std::unique_ptr<QQuickWindow> m_window;
};

} // namespace kinetra
