/*
 * Looks at the game's window as a player would and acts on it with mouse and keys. The item tree
 * is walked from the content item to find what shows, and obstacleTo then tells whether a control
 * can really be pressed. shows and reach also search beyond the visible part through scrollUntil,
 * which moves the views: after a hit they stay where it was found, after a miss they go back.
 * Hence a control should be pressed where reach left it, before anything else scrolls.
 */
#include "journey/Screen.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>

namespace kinetra::journey {
namespace {

constexpr double smallestTarget = 47.5;

bool isShown(const QQuickItem& item)
{
    return item.isVisible() && item.opacity() > 0 && item.scale() > 0;
}

void collectShown(QQuickItem& item, QList<QQuickItem*>& items)
{
    // An item that does not show hides everything below it, so its whole branch is left out. That
    // is why isShown need not look at the opacity or scale of the parents.
    if (!isShown(item))
        return;
    items << &item;
    for (QQuickItem* child : item.childItems())
        collectShown(*child, items);
}

bool takesPresses(const QQuickItem& item)
{
    // A text accepts buttons for the sake of links, but lets every other press through.
    return item.acceptedMouseButtons().testFlag(Qt::LeftButton) && !item.inherits("QQuickText");
}

// Finds the item that a press at this point would go to, searching from front to back. A point
// outside an item ends the search there only if the item clips, because children may otherwise
// reach beyond their parent.
QQuickItem* topmostAt(QQuickItem& item, QPointF scenePoint)
{
    const bool inside = item.contains(item.mapFromScene(scenePoint));
    if (!item.isVisible() || !item.isEnabled() || (item.clip() && !inside))
        return nullptr;

    QList<QQuickItem*> children = item.childItems();
    // Among equal z the later sibling lies on top, which the stable sort and the reversal
    // preserve. For A, B and C with z of 0, 1 and 0, the sort gives A, C, B, and the search goes
    // B, C, A.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    std::ranges::reverse(children);
    for (QQuickItem* child : children) {
        if (QQuickItem* hit = topmostAt(*child, scenePoint))
            return hit;
    }
    return inside && takesPresses(item) ? &item : nullptr;
}

QList<QPointer<QQuickItem>> viewsAmong(const QList<QQuickItem*>& items)
{
    // Guarded pointers, because scrolling one view can destroy another that lies inside it while
    // the list is still in use.
    QList<QPointer<QQuickItem>> views;
    for (QQuickItem* item : items) {
        if (item->inherits("QQuickFlickable") && item->isEnabled() && item->width() > 0 && item->height() > 0)
            views << item;
    }
    return views;
}

QPoint pointOn(const QQuickItem& control, double across)
{
    // Keeps the point one unit inside the edges: on a control 100 wide, 0 becomes 1 and 1 becomes
    // 99. A width below 2 would cross the bounds of the clamp.
    const double x = std::clamp(control.width() * across, 1.0, control.width() - 1);
    return control.mapToScene({x, control.height() / 2}).toPoint();
}

} // namespace

void Screen::draw() const
{
    // The window renders at once on this event, so the frame is complete when the call returns.
    QEvent frame(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&m_window, &frame);
}

QList<QQuickItem*> Screen::visibleItems() const
{
    QList<QQuickItem*> items;
    collectShown(*m_window.contentItem(), items);
    return items;
}

QStringList Screen::texts() const
{
    QStringList texts;
    for (const QQuickItem* item : visibleItems()) {
        if (item->inherits("QQuickText"))
            texts << item->property("text").toString();
        else if (item->inherits("QQuickTextInput"))
            texts << item->property("displayText").toString();
    }
    // A null string equals an empty one, so this drops every text that is empty.
    texts.removeAll(QString());
    return texts;
}

bool Screen::shows(const QString& text) const
{
    return scrollUntil([&] {
        return std::ranges::any_of(texts(), [&](const QString& shown) { return shown.contains(text); });
    });
}

QList<QQuickItem*> Screen::controls() const
{
    QList<QQuickItem*> items = visibleItems();
    items.removeIf(
        [](const QQuickItem* item) { return item->objectName().isEmpty() || !takesPresses(*item); });
    return items;
}

QList<QQuickItem*> Screen::pressableControls() const
{
    // Does not scroll, so controls outside the visible part of a view are left out as out of view.
    QList<QQuickItem*> found = controls();
    found.removeIf([this](QQuickItem* control) { return !obstacleTo(*control).isEmpty(); });
    return found;
}

QString Screen::obstacleTo(QQuickItem& control) const
{
    if (!control.isEnabled())
        return "it is disabled or behind a popup";
    if (control.width() < smallestTarget || control.height() < smallestTarget)
        return QString("it is only %1 by %2").arg(control.width()).arg(control.height());

    // Measured against the stage, so that the window's own scale does not count.
    const auto* stage = m_window.property("stage").value<QQuickItem*>();
    // Catches controls that are still growing or shrinking: one of 100 units inside a popup at a
    // scale of 0.8 spans only 80 on the stage, below the 90 required.
    const QRectF seen = control.mapRectToItem(stage, {{}, control.size()});
    if (seen.width() < control.width() * 0.9 || seen.height() < control.height() * 0.9)
        return "it is not at its full size";

    const QQuickItem* hit = topmostAt(*m_window.contentItem(), pointOn(control, 0.5));
    // A hit on something inside the control counts as reaching it. Anything else on top, even a
    // sibling, is an obstacle.
    if (!hit || (hit != &control && !control.isAncestorOf(hit)))
        return "it is covered or out of view";
    return {};
}

Result<QQuickItem*, QString> Screen::reach(const QString& name) const
{
    QQuickItem* reached = nullptr;
    QString obstacle = "no such control is showing";
    // Several controls may share the name, and the first without an obstacle is taken. The
    // obstacle changes only when the name matches, so after a failure it holds the reason found
    // last, or the opening text if no control had that name.
    scrollUntil([&] {
        for (QQuickItem* control : controls()) {
            if (control->objectName() == name && (obstacle = obstacleTo(*control)).isEmpty())
                return (reached = control) != nullptr;
        }
        return false;
    });
    if (!reached)
        return obstacle;
    return reached;
}

bool Screen::scrollUntil(const std::function<bool()>& found) const
{
    // Tests before anything moves, so that the views stay put when the target is already there.
    if (found())
        return true;

    for (const auto& view : viewsAmong(visibleItems())) {
        for (const auto& [position, origin, length, page] :
             {std::array{"contentY", "originY", "contentHeight", "height"},
              std::array{"contentX", "originX", "contentWidth", "width"}}) {
            const auto number = [&view](const char* property) { return view->property(property).toDouble(); };
            if (!view || number(length) <= number(page))
                continue;

            const double before = number(position);
            // Steps of 0.7 pages overlap, so something of up to 0.3 pages that is cut off at one
            // stop is whole at the next. With a page of 100 and a length of 250 the stops are 0,
            // 70, 140 and 150, the last being held back from 210.
            for (double offset = 0;; offset += number(page) * 0.7) {
                // Measured again at every step, since a list may revise its length as it creates
                // more of its rows.
                const double last = number(length) - number(page);
                view->setProperty(position, number(origin) + std::min(offset, last));
                if (found())
                    return true;
                if (offset >= last)
                    break;
            }
            // Puts this view back before the next is tried, so views are searched one at a time
            // and not in every combination of positions.
            view->setProperty(position, before);
        }
    }
    return false;
}

void Screen::scrollTo(double share) const
{
    for (const auto& view : viewsAmong(visibleItems())) {
        if (!view)
            continue;
        // A view whose content fits has no room to move and stays at its origin. Otherwise a share
        // of 0 is the top and 1 the end, and every view that shows is moved by the same share.
        const double room = std::max(view->property("contentHeight").toDouble() - view->height(), 0.0);
        view->setProperty("contentY", view->property("originY").toDouble() + room * share);
    }
}

void Screen::press(QQuickItem& control, double across) const
{
    QTest::mouseClick(&m_window, Qt::LeftButton, {}, pointOn(control, across));
}

void Screen::type(const QString& text) const
{
    // Clears the focused field first, so the text replaces what was there instead of adding to it.
    // The new text then arrives whole in a single key event, whatever characters it contains.
    QTest::keySequence(&m_window, QKeySequence::SelectAll);
    pressKey(Qt::Key_Backspace);
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, {}, text);
    QCoreApplication::sendEvent(&m_window, &typed);
}

void Screen::pressKey(Qt::Key key) const
{
    QTest::keyClick(&m_window, key);
}

bool Screen::isLoading() const
{
    // The window must contain an item named "Loading", even while it is hidden, as the result of
    // the search is used directly.
    return m_window.findChild<QQuickItem*>("Loading")->isVisible();
}

} // namespace kinetra::journey
