#include "engine/Director.h"

#include "engine/Qml.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>

namespace kinetra {

Director::Director(const Platform& platform, SceneTable scenes, QQmlEngine& engine)
    : m_platform(platform), m_scenes(std::move(scenes)), m_engine(engine)
{
}

Director::~Director() = default;

void Director::open(int sceneNumber, QQuickItem& stage)
{
    m_stage = &stage;
    stage.window()->installEventFilter(this);
    enter(sceneNumber);
}

void Director::close()
{
    m_stage->window()->removeEventFilter(this);
    m_view.reset();
    m_scene.reset();
}

void Director::advance(GameTime elapsed)
{
    // A step may run a nested event loop, as the keyring does, and frames must not pile into it.
    if (QThread::currentThread()->loopLevel() > 1)
        return;

    m_scene->advance(elapsed);
    if (loading && (m_timeLoading += elapsed) >= coverTime)
        enter(m_scene->nextScene().value_or(m_sceneNumber));
    noticeRequest();
}

void Director::loseFocus()
{
    m_scene->loseFocus();
}

bool Director::eventFilter(QObject*, QEvent* event)
{
    const bool primaryButton = event->type() == QEvent::MouseButtonPress &&
                               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    // A second tap can come before the next frame, and must already find the screen blocked.
    if (event->isInputEvent())
        noticeRequest();
    if (primaryButton || event->type() == QEvent::TouchBegin)
        m_scene->pressPointer();
    return false;
}

void Director::noticeRequest()
{
    if (m_scene->nextScene() && !loading) {
        m_timeLoading = 0ms;
        loading = true;
    }
}

void Director::enter(int sceneNumber)
{
    auto entry = std::ranges::find(m_scenes, sceneNumber, &SceneEntry::number);
    if (entry == m_scenes.end()) {
        qCritical("There is no scene %d", sceneNumber);
        entry = m_scene ? std::ranges::find(m_scenes, m_sceneNumber, &SceneEntry::number) : m_scenes.begin();
    }

    auto next = std::make_unique<Scene>(m_platform);
    if (m_scene) {
        m_scene->stop();
        next->follow(*m_scene);
    }
    m_view.reset();
    // Behind the overlay nobody sees the pause, and the scripts' heap stays the size of one scene.
    m_engine.collectGarbage();
    m_scene = std::move(next);
    m_sceneNumber = entry->number;
    entry->wire(*m_scene);
    m_scene->start();
    createView(entry->view);
    loading = false;
}

void Director::createView(const QUrl& file)
{
    QVariantMap properties = m_scene->exposed();
    properties["parent"] = QVariant::fromValue(m_stage);

    m_view = createFromQml(m_files.try_emplace(file, &m_engine, file).first->second, properties);
}

} // namespace kinetra
