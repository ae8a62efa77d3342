/*
 * Plays the game through its real screen, one press at a time. Each press waits until a control is
 * available, picks one, acts on it, lets some game time pass and then checks the record and Qt's
 * warnings. The counts kept for each scene and control steer later choices towards what has been
 * pressed least.
 */
#include "soak/Monkey.h"

#include "journey/Failure.h"
#include "record/Rank.h"
#include "record/StoredForm.h"
#include "shell/SceneId.h"
#include "soak/Mutation.h"

#include <QQuickItem>

namespace kinetra::soak {
namespace {

using journey::require;

constexpr GameTime longestWait = 90s;
constexpr GameTime longestSet = 70s;
constexpr int longestStay = 1000;
constexpr int trailLength = 25;

// Controls that a lingering monkey avoids while others are left. Pressing one of them ends the
// lingering.
bool endsTheStay(const QQuickItem& control)
{
    const QString name = control.objectName();
    return name.startsWith("Sceneloader") || name == "OpenLeave" || name == "RemoveFriend";
}

} // namespace

void Monkey::press()
{
    QQuickItem* control = nullptr;
    // Waits in game time, a quarter of a second at a go. After 70s even a lingering monkey may
    // leave, which gives it 20s more to find a way out before the press fails.
    for (GameTime waited = 0ms; !(control = choose(!isLingering() || waited > longestSet)); waited += 250ms) {
        require(waited < longestWait, "nothing can be pressed");
        m_world.pass(250ms);
    }

    // Must come before the count and the trail, which both use the scene's number.
    followScene();
    m_lingering = endsTheStay(*control) ? 0 : std::max(m_lingering - 1, 0);
    ++m_timesPressed[keyOf(*control)];
    m_trail << QString("%1:%2").arg(m_scene).arg(control->objectName());
    m_trail = m_trail.last(std::min<qsizetype>(m_trail.size(), trailLength));

    const journey::Screen screen = m_world.screen();
    const bool isField = control->inherits("QQuickTextInput");
    screen.press(*control, control->inherits("QQuickSlider") ? m_random.unit() : 0.5);
    if (isField)
        screen.type(
            anyOf(std::array{"ada", "ada", "bob", "bob", "1", "4", "6", "40", "-3", "99999999999", "<b>Ω"},
                  m_random));
    if (!isLingering() && oneIn(25, m_random))
        screen.pressKey(oneIn(2, m_random) ? Qt::Key_Escape : Qt::Key_Space);
    m_world.pass(anyOf(std::array{0ms, 20ms, 100ms, 400ms, 700ms, 700ms, 700ms, 2500ms}, m_random));
    // These longer waits let an event or a race run its course.
    if (isLingering() && oneIn(4, m_random))
        m_world.pass(20s);

    checkRecord();
    const QStringList warnings = journey::takeWarnings();
    require(warnings.isEmpty(), "Qt warned: " + warnings.value(0));
}

QQuickItem* Monkey::choose(bool mayLeave)
{
    const journey::Screen screen = m_world.screen();
    if (oneIn(4, m_random))
        screen.scrollTo(m_random.unit());
    screen.draw();

    QList<QQuickItem*> controls = screen.pressableControls();
    if (!mayLeave)
        controls.removeIf([](QQuickItem* control) { return endsTheStay(*control); });
    if (controls.isEmpty())
        return nullptr;
    if (oneIn(2, m_random))
        return anyOf(controls, m_random);
    // Of controls pressed equally often, the first in the list wins. The random half of the
    // choices keeps the order from becoming fixed.
    return std::ranges::min(controls, {},
                            [this](QQuickItem* control) { return m_timesPressed.value(keyOf(*control)); });
}

QString Monkey::keyOf(const QQuickItem& control) const
{
    return QString::number(m_scene) + control.objectName();
}

void Monkey::followScene()
{
    const int scene = m_world.game().director().sceneNumber();
    m_reached << scene;
    if (scene != m_scene) {
        m_scene = scene;
        m_pressesInScene = 0;
    }
    // The count starts again when the scene changes, or after `loseTrack`. The 1000th press in a
    // row within one scene fails.
    require(++m_pressesInScene < longestStay, "the scene seems to have no way out");
}

void Monkey::checkRecord() const
{
    const LevelData& record = m_world.record();
    for (const Rank rank : allRanks)
        require(material(record, rank) >= 0, "a material has gone below 0");
    // Reading mends negative balances and misaligned lists, so a sound record needs no mending.
    const QStringList mended = fromStoredForm(toStoredForm(record))->mended;
    require(mended.isEmpty(), "the record holds impossible values in " + mended.join(", "));
}

} // namespace kinetra::soak
