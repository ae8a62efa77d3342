#include "ui/Keyboard.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace kinetra {
namespace {

using Items = QList<QQuickItem*>;

constexpr double arrowStep = 60;
/// A page is less than the view, so that no row is passed unseen.
constexpr double pageShare = 0.8;

bool isView(const QQuickItem& item)
{
    return item.inherits("QQuickFlickable");
}

bool isControl(const QQuickItem& item)
{
    return item.activeFocusOnTab();
}

bool isField(const QQuickItem& item)
{
    return item.inherits("QQuickTextInput");
}

bool leads(const QQuickItem& control)
{
    return control.property("leads").toBool();
}

/// One direction of a view.
class ScrollAxis {
public:
    ScrollAxis(QQuickItem& view, bool vertical) : m_view(view), m_vertical(vertical) {}

    double page() const { return m_vertical ? m_view.height() : m_view.width(); }
    double room() const
    {
        return std::max(number(m_vertical ? "contentHeight" : "contentWidth") - page(), 0.0);
    }

    /// False if the view is already at that end.
    bool move(double distance) const
    {
        const char* position = m_vertical ? "contentY" : "contentX";
        const double origin = number(m_vertical ? "originY" : "originX");
        const double before = number(position);
        const double after = std::clamp(before + distance, origin, origin + room());
        m_view.setProperty(position, after);
        return std::abs(after - before) >= 1;
    }

    /// How far the view must move to show all of the item.
    double distanceTo(const QQuickItem& item) const
    {
        const QRectF area = item.mapRectToItem(&m_view, {{}, item.size()});
        const double start = m_vertical ? area.top() : area.left();
        const double end = m_vertical ? area.bottom() : area.right();
        return start < 0 ? start : std::max(end - page(), 0.0);
    }

private:
    double number(const char* property) const { return m_view.property(property).toDouble(); }

    QQuickItem& m_view;
    bool m_vertical;
};

/// What can be seen and used in and below the item, in reading order.
void gather(QQuickItem& item, bool (*wanted)(const QQuickItem&), Items& found)
{
    if (!item.isVisible() || !item.isEnabled())
        return;
    if (wanted(item))
        found << &item;

    Items children = item.childItems();
    // A list makes its rows in whatever order they scroll into view.
    if (item.parentItem() && isView(*item.parentItem()))
        std::ranges::stable_sort(children, {},
                                 [](const QQuickItem* row) { return std::pair(row->y(), row->x()); });
    for (QQuickItem* child : std::as_const(children))
        gather(*child, wanted, found);
}

Items gathered(QQuickItem& root, bool (*wanted)(const QQuickItem&))
{
    Items found;
    gather(root, wanted, found);
    return found;
}

QQuickItem* viewAround(const QQuickItem* item)
{
    QQuickItem* outer = item ? item->parentItem() : nullptr;
    return !outer || isView(*outer) ? outer : viewAround(outer);
}

bool isUsableIn(const QQuickItem& layer, const QQuickItem* item)
{
    return item && isControl(*item) && item->isVisible() && item->isEnabled() && layer.isAncestorOf(item);
}

/// The control after or before this one in its view; null at the view's end. A list has made only the rows
/// that show, so it is scrolled until there is one.
QQuickItem* neighbourInView(QQuickItem& view, QQuickItem& control, bool forwards)
{
    const ScrollAxis axis(view, true);
    do {
        const Items controls = gathered(view, isControl);
        const qsizetype at = controls.indexOf(&control);
        const qsizetype next = forwards ? at + 1 : (at < 0 ? controls.size() : at) - 1;
        if (QQuickItem* neighbour = controls.value(next))
            return neighbour;
    } while (axis.move(forwards ? arrowStep : -arrowStep));
    return nullptr;
}

} // namespace

QQuickItem* Keyboard::layer() const
{
    return m_places.empty() ? nullptr : m_places.back().layer.data();
}

void Keyboard::setLayer(QQuickItem* layer)
{
    if (!layer)
        return;
    if (m_places.empty()) {
        layer->window()->installEventFilter(this);
        connect(layer->window(), &QQuickWindow::afterAnimating, this, &Keyboard::settle);
    } else if (Place& left = m_places.back(); left.control) {
        left.control->setFocus(false);
        if (!m_inUse)
            left.control.clear();
    }

    const auto known =
        std::ranges::find(m_places, layer, [](const Place& place) { return place.layer.data(); });
    if (known == m_places.end())
        m_places.push_back({layer, nullptr});
    else
        m_places.erase(known + 1, m_places.end());
}

bool Keyboard::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)
        m_inUse = false;
    return event->type() == QEvent::KeyPress && layer() && press(*static_cast<QKeyEvent*>(event));
}

bool Keyboard::press(const QKeyEvent& key)
{
    // A key can come before the frame that would have done this.
    settle();

    const QQuickItem* control = m_places.back().control;
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        m_inUse = true;
        tab(key.key() == Qt::Key_Tab && !key.modifiers().testFlag(Qt::ShiftModifier));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_inUse = true;
        layer()->window()->update();
        // A key that is held would run through one popup after another.
        return key.isAutoRepeat();
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (control && (isField(*control) || control->inherits("QQuickSlider")))
            return false;
        [[fallthrough]];
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return scroll(key.key());
    default: return false;
    }
}

void Keyboard::settle()
{
    if (!layer())
        return;
    auto& [top, control, led] = m_places.back();
    if (QQuickItem* focused = top->window()->activeFocusItem(); isUsableIn(*top, focused)) {
        control = focused;
    } else if (m_inUse && isUsableIn(*top, control) && (!led || leads(*control))) {
        // Back from a popup, unless that has finished what the control was there for.
        focus(*control);
    } else {
        // Qt would give the focus back to it unseen, once it can be used again.
        if (control)
            control->setFocus(false);
        control.clear();
        if (QQuickItem* opening = openingControl())
            focus(*opening);
    }
}

QQuickItem* Keyboard::openingControl() const
{
    const bool isPopup = m_places.size() > 1;
    if (!isPopup && !m_inUse)
        return nullptr;

    const Items controls = gathered(*layer(), isControl);
    const auto marked = [&controls](const char* mark) -> QQuickItem* {
        const auto found = std::ranges::find_if(
            controls, [mark](const QQuickItem* item) { return item->property(mark).toBool(); });
        return found == controls.end() ? nullptr : *found;
    };
    if (QQuickItem* leading = marked("leads"); leading || !isPopup)
        return leading;
    QQuickItem* closing = marked("closes");
    return closing ? closing : marked("primary");
}

void Keyboard::focus(QQuickItem& control)
{
    m_places.back().control = &control;
    m_places.back().led = leads(control);
    control.forceActiveFocus(m_inUse ? Qt::TabFocusReason : Qt::OtherFocusReason);
    // Qt keeps the old reason for a control that had the focus already, and its ring would not show.
    if (m_inUse && !isField(control))
        control.setProperty("focusReason", Qt::TabFocusReason);

    for (QQuickItem* view = viewAround(&control); view; view = viewAround(view)) {
        const ScrollAxis axis(*view, true);
        axis.move(axis.distanceTo(control));
    }
}

void Keyboard::tab(bool forwards)
{
    const QPointer<QQuickItem> from = m_places.back().control;
    QQuickItem* view = viewAround(from);
    if (QQuickItem* neighbour = view ? neighbourInView(*view, *from, forwards) : nullptr)
        return focus(*neighbour);

    // The view stands in for its rows, which may have scrolled away by now.
    Items stops = gathered(*layer(), [](const QQuickItem& item) { return isControl(item) || isView(item); });
    if (!forwards)
        std::ranges::reverse(stops);
    std::rotate(stops.begin(), stops.begin() + (stops.indexOf(view ? view : from.data()) + 1), stops.end());
    std::stable_partition(stops.begin(), stops.end(),
                          [view](const QQuickItem* stop) { return !view || !view->isAncestorOf(stop); });
    if (const auto next =
            std::ranges::find_if(stops, [](const QQuickItem* stop) { return isControl(*stop); });
        next != stops.end())
        focus(**next);
}

bool Keyboard::scroll(int key)
{
    const bool vertical = key != Qt::Key_Left && key != Qt::Key_Right;
    const QPointer<QQuickItem> control = m_places.back().control;
    Items views = gathered(*layer(), isView);
    if (QQuickItem* around = viewAround(control))
        views.prepend(around);
    const auto view = std::ranges::find_if(
        views, [vertical](QQuickItem* item) { return ScrollAxis(*item, vertical).room() > 0; });
    if (view == views.end())
        return false;

    const ScrollAxis axis(**view, vertical);
    const bool heldFocus = control && (*view)->isAncestorOf(control);
    const bool back =
        key == Qt::Key_Up || key == Qt::Key_Left || key == Qt::Key_PageUp || key == Qt::Key_Home;
    const double direction = back ? -1 : 1;
    if (key == Qt::Key_Home || key == Qt::Key_End) {
        // A list only estimates its length until it has made the rows at that end.
        axis.move(direction * axis.room());
        axis.move(direction * axis.room());
    } else {
        axis.move(direction *
                  (key == Qt::Key_PageUp || key == Qt::Key_PageDown ? axis.page() * pageShare : arrowStep));
    }
    if (!heldFocus)
        return true;

    // The focus stays with what can be seen.
    Items inSight = gathered(**view, isControl);
    inSight.removeIf([&axis](const QQuickItem* item) { return std::abs(axis.distanceTo(*item)) >= 1; });
    if (inSight.contains(control.data()))
        return true;
    if (control)
        control->setFocus(false);
    m_places.back().control.clear();
    if (!inSight.isEmpty())
        focus(back ? *inSight.last() : *inSight.first());
    return true;
}

} // namespace kinetra
