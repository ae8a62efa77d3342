#pragma once

#include "engine/Scene.h"

#include <QQmlComponent>
#include <QUrl>

#include <map>

class QQuickItem;

namespace kinetra {

struct SceneEntry {
    int number;
    /// The scene's QML file.
    QUrl view;
    /// Adds the scene's components.
    std::function<void(Scene&)> wire;
};

using SceneTable = std::vector<SceneEntry>;

/// Runs one scene at a time, and swaps it for the next behind the loading overlay.
class Director : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The game has one director.")

    /// From the request for a scene until that scene has started.
    KINETRA_SHOWN(bool, loading)

public:
    /// How long the overlay takes to cover the screen.
    static constexpr GameTime coverTime = 200ms;

    Director(const Platform& platform, SceneTable scenes, QQmlEngine& engine);
    ~Director() override;

    /// Starts the first scene, drawn inside `stage`.
    void open(int sceneNumber, QQuickItem& stage);
    /// Ends the scene without telling it.
    void close();

    void advance(GameTime elapsed);
    void loseFocus();
    void gainFocus() { m_scene->gainFocus(); }
    /// Tells the scene that the game is about to end, so that it settles and saves.
    void quit() { m_scene->quit(); }

    Scene& scene() { return *m_scene; }
    int sceneNumber() const { return m_sceneNumber; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enter(int sceneNumber);
    void createView(const QUrl& file);
    void noticeRequest();

    const Platform& m_platform;
    SceneTable m_scenes;
    QQmlEngine& m_engine;
    /// Kept, or Qt would drop the types of the scenes that are not showing, and load them again and again.
    std::map<QUrl, QQmlComponent> m_files;
    QQuickItem* m_stage = nullptr;

    int m_sceneNumber = -1;
    std::unique_ptr<Scene> m_scene;
    std::unique_ptr<QObject> m_view;
    GameTime m_timeLoading{0};
};

} // namespace kinetra
