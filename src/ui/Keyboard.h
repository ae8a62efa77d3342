#pragma once

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

#include <vector>

Q_MOC_INCLUDE(<QQuickItem>)

class QKeyEvent;
class QQuickItem;

namespace kinetra {

/// Lets the whole game be played by keyboard. It keeps the focus on a control of the topmost layer that can
/// be seen, moves it by Tab, and scrolls.
///
/// A layer opens on the first control that `leads`. A popup without one opens on the control that `closes`
/// it, or else on its `primary` one.
class Keyboard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// What takes input now. The first that is set must be the layer of the scenes.
    Q_PROPERTY(QQuickItem* layer READ layer WRITE setLayer)

public:
    QQuickItem* layer() const;
    void setLayer(QQuickItem* layer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// A layer, and the control of it that has the focus or had it last.
    struct Place {
        QPointer<QQuickItem> layer;
        QPointer<QQuickItem> control;
        /// Whether the control led when it got the focus.
        bool led = false;
    };

    bool press(const QKeyEvent& key);
    void settle();
    QQuickItem* openingControl() const;
    void focus(QQuickItem& control);
    void tab(bool forwards);
    bool scroll(int key);

    /// Lowest first.
    std::vector<Place> m_places;
    /// Whether the player last steered by a key, and not by the pointer. Only then does the focus show.
    bool m_inUse = false;
};

} // namespace kinetra
