#pragma once

#include "core/Result.h"

#include <QList>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

namespace kinetra::journey {

/// The game's window as a player meets it: what can be read, and what a finger can press.
class Screen {
public:
    explicit Screen(QQuickWindow& window) : m_window(window) {}

    /// Lays out and draws whatever has changed.
    void draw() const;

    QStringList texts() const;
    /// Scrolls through the lists if it must.
    bool shows(const QString& text) const;

    /// The named controls that are showing, whether or not they can be pressed.
    QList<QQuickItem*> controls() const;
    QList<QQuickItem*> pressableControls() const;
    /// Why a finger could not press the control where it is now; empty if it could.
    QString obstacleTo(QQuickItem& control) const;
    /// Scrolls to a control of that name. The error says why none can be pressed.
    Result<QQuickItem*, QString> reach(const QString& name) const;

    /// Scrolls every list to a share of its length.
    void scrollTo(double share) const;

    /// A real press and release, at `across` of the control's width.
    void press(QQuickItem& control, double across = 0.5) const;
    /// Replaces the text of the field that has the focus.
    void type(const QString& text) const;
    void pressKey(Qt::Key key) const;

    bool isLoading() const;

private:
    QList<QQuickItem*> visibleItems() const;
    /// Scrolls each list from its top to its end until `found` holds, and otherwise puts it back.
    bool scrollUntil(const std::function<bool()>& found) const;

    QQuickWindow& m_window;
};

} // namespace kinetra::journey
