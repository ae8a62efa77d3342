/*
 * Plays journeys: takes the first word of each line as a verb and looks up the function that acts
 * on the World or checks it. Steps that wait go through eventually(), which draws the screen,
 * looks, and lets game time pass until there is no complaint left. What one step leaves for the
 * next is kept in the World. A Failure ends the journey, and playFile() adds the file and the line
 * to it on its way up.
 */
#include "journey/Steps.h"

#include "app/SceneTable.h"
#include "platform/Files.h"
#include "record/StoredForm.h"
#include "shell/SaveFile.h"
#include "shell/SceneId.h"

#include <QDir>
#include <QImage>
#include <QKeySequence>
#include <QMetaEnum>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <map>

namespace kinetra::journey {
namespace {

constexpr GameTime patience = 15s;

double numberIn(const QString& text)
{
    bool numeric = false;
    const double number = text.toDouble(&numeric);
    require(numeric, '"' + text + "\" is not a number");
    return number;
}

// Only the first space separates: "type name Ada Lovelace" gives "type" and "name Ada Lovelace".
// Without a space the rest is empty, which is how "start" alone asks for scene 0.
std::pair<QString, QString> firstWordAndRest(const QString& text)
{
    return {text.section(' ', 0, 0), text.section(' ', 1)};
}

/// Lets game time pass until `complaint` has nothing to say.
void eventually(World& world, const std::function<QString()>& complaint)
{
    // Looks at 0, 100, 200 and so on up to 15000 ms, so 151 times at most. Time passes only after
    // a complaint, so a step that finds what it wants at once costs no game time.
    for (GameTime waited = 0ms;; waited += 100ms) {
        world.screen().draw();
        const QString reason = complaint();
        if (reason.isEmpty())
            return;
        require(waited < patience, reason);
        world.pass(100ms);
    }
}

QQuickItem& reach(World& world, const QString& name)
{
    QQuickItem* control = nullptr;
    eventually(world, [&] {
        const auto reached = world.screen().reach(name);
        control = reached ? *reached : nullptr;
        return reached ? QString() : "cannot press " + name + ": " + reached.error();
    });
    // Not null here: eventually() returns only after a look that set the control, and no game time
    // has passed since that look.
    return *control;
}

void press(World& world, const QString& name, double across = 0.5)
{
    QQuickItem& control = reach(world, name);
    world.screen().press(control, across);
    world.pass(20ms);
}

bool holds(const SceneEntry& entry, const QString& componentName)
{
    // Components do nothing until they wake, so these services are never called.
    SeededRandom random(0);
    const FakePlatform machine(random);
    Scene scene(machine.platform);
    entry.wire(scene);
    return std::ranges::any_of(scene.components(), [&](const Component* component) {
        return component->metaObject()->className() == "kinetra::" + componentName;
    });
}

/// By its number, its name, or the name of a component that it holds.
int sceneNamed(const QString& name)
{
    for (const SceneEntry& entry : sceneTable()) {
        // The first entry that fits in any of the three ways wins, so a component held by several
        // scenes stands for the earliest in the table. The costly check, which wires a scene,
        // comes last.
        if (name == QString::number(entry.number) ||
            name == QMetaEnum::fromType<SceneId::Number>().valueToKey(entry.number) || holds(entry, name))
            return entry.number;
    }
    throw Failure("there is no scene " + name);
}

void setClock(World& world, const QString& text)
{
    const QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    require(time.isValid(), "the time must look like 2026-03-02T08:00:00");
    world.clock.set(time);
    // A real game has drawn a frame of the new time before anybody can press anything.
    if (world.isRunning())
        world.game().advance(0ms);
}

// Works on the current player's save file, not on world.record(), which needs a running game. A
// file that is missing or cannot be loaded counts as a default record.
void layOverRecord(World& world, const QString& json)
{
    require(!world.isRunning(), "the record can only be set while the game is closed");
    const SaveFile file(world.dataDir());
    const LevelData before =
        QFile::exists(file.GetFilePath()) ? file.load().value_or(LevelData()) : LevelData();

    // Merged as JSON, so that a journey can also store what no sound record holds.
    auto stored = nlohmann::ordered_json::parse(toStoredForm(before).toStdString());
    // With exceptions off, text that is not JSON gives a discarded value, which is no object and
    // so is refused below.
    const auto fields = nlohmann::ordered_json::parse(json.toStdString(), nullptr, false);
    require(fields.is_object(), "the fields must be one JSON object");
    for (const auto& field : fields.items())
        require(stored.contains(field.key()),
                "the record has no field " + QString::fromStdString(field.key()));
    // Replaces whole fields and keeps the others: {"a":1,"b":2} with {"b":7} gives {"a":1,"b":7}.
    // An object inside a field is replaced too, not merged.
    stored.update(fields);

    const QString scrambled = SaveFile::EncryptDecrypt(QString::fromStdString(stored.dump()));
    require(bool(writeFile(file.GetFilePath(), scrambled.toUtf8())), "the save file could not be written");
}

// The value is JSON, so a string needs its quotes. Looks once, without waiting; a value that does
// not parse equals nothing and fails.
void expectField(World& world, const QString& text)
{
    const auto [name, value] = firstWordAndRest(text);
    const auto record = nlohmann::json::parse(toStoredForm(world.record()).toStdString());
    const auto field = record.find(name.toStdString());
    require(field != record.end(), "the record has no field " + name);
    require(*field == nlohmann::json::parse(value.toStdString(), nullptr, false),
            name + " is " + QString::fromStdString(field->dump()));
}

/// Plays the step once, or as often as an ending such as " x4" says.
void repeat(World& world, const QString& text, void (*step)(World&, const QString&))
{
    // "Jump x4" plays "Jump" four times. The first group is greedy, so only the last ending
    // counts: "a x2 x3" plays "a x2" three times.
    static const QRegularExpression repeated(R"(^(.*) x(\d+)$)");
    const auto match = repeated.match(text);
    for (int left = match.hasMatch() ? match.captured(2).toInt() : 1; left > 0; --left)
        step(world, match.hasMatch() ? match.captured(1) : text);
}

void tap(World& world, const QString& text)
{
    repeat(world, text, [](World& played, const QString& name) { press(played, name); });
}

void doubleTap(World& world, const QString& name)
{
    // A QPointer, because the first press may delete the control; the second is then left out. No
    // game time passes between the two.
    const QPointer control = &reach(world, name);
    world.screen().press(*control);
    if (control)
        world.screen().press(*control);
    world.pass(20ms);
}

// Looks once, without waiting for the control to go. It also passes if no control has that name.
void cannotTap(World& world, const QString& name)
{
    world.screen().draw();
    require(!world.screen().reach(name), name + " can be pressed");
}

void type(World& world, const QString& text)
{
    const auto [field, typed] = firstWordAndRest(text);
    press(world, field);
    world.screen().type(typed);
}

void slide(World& world, const QString& text)
{
    const auto [slider, position] = firstWordAndRest(text);
    press(world, slider, numberIn(position));
}

void pressKey(World& world, const QString& name)
{
    const QKeySequence key(name);
    // A sequence such as "A, B" has a count of 2 and is refused. An empty name has a count of 0,
    // so key[0] is not read.
    require(key.count() == 1 && key[0].key() != Qt::Key_unknown, "there is no key " + name);
    world.screen().pressKey(key[0].key());
    world.pass(20ms);
}

void expectFocus(World& world, const QString& name)
{
    eventually(world, [&]() -> QString {
        QQuickItem* focused = world.screen().focused();
        if (!focused || focused->objectName() != name)
            return "the focus is on \"" + (focused ? focused->objectName() : QString()) + '"';
        return world.screen().obstacleTo(*focused);
    });
}

void see(World& world, const QString& text)
{
    eventually(world, [&] { return world.screen().shows(text) ? "" : "no text contains \"" + text + '"'; });
}

// Looks once, so a text that is still on its way out fails the step.
void notSee(World& world, const QString& text)
{
    world.screen().draw();
    require(!world.screen().shows(text), "a text contains \"" + text + '"');
}

void expectScene(World& world, const QString& name)
{
    const int expected = sceneNamed(name);
    eventually(world, [&] {
        const int showing = world.game().director().sceneNumber();
        return showing == expected && !world.screen().isLoading()
                   ? ""
                   : QString("scene %1 is showing").arg(showing);
    });
}

void setDisk(World& world, const QString& state)
{
    require(state == "full" || state == "free", "the disk is either full or free");
    // The disk is full for as long as the FullDisk exists. Dropping it first serves both states,
    // and "full" twice still leaves just one.
    world.fullDisk.reset();
    if (state == "full")
        world.fullDisk.emplace();
}

void damageSave(World& world, const QString&)
{
    require(bool(writeFile(SaveFile(world.dataDir()).GetFilePath(), "?")),
            "the save file could not be written");
}

void shot(World& world, const QString& path)
{
    QFileInfo(path).dir().mkpath(".");
    require(world.game().window().grabWindow().save(path), "the picture could not be saved");
}

// A running game keeps the address that launch() gave it, so after a change to or from "untrusted"
// it must be started again to use the other scheme.
void setServer(World& world, const QString& state)
{
    if (state == "untrusted")
        return world.startUntrustedServer();
    require(state == "up" || state == "down", "the server is either up, untrusted or down");
    state == "up" ? world.startServer() : world.stopServer();
}

// "reply login 503 try later" arranges status 503 with the body "try later" for "login". As 503 is
// not below 300, the outcome is Refused; 200 would give Succeeded.
void arrangeReply(World& world, const QString& text)
{
    const int status = static_cast<int>(numberIn(text.section(' ', 1, 1)));
    const auto outcome = status < 300 ? WebReply::Outcome::Succeeded : WebReply::Outcome::Refused;
    world.faults.next[text.section(' ', 0, 0).toUtf8()] = {
        {outcome, status, text.section(' ', 2).toUtf8(), QString("HTTP/1.1 %1").arg(status)}};
}

void loseReply(World& world, const QString& script)
{
    world.faults.next[script.toUtf8()] = {
        {.outcome = WebReply::Outcome::TimedOut, .error = "Request timeout"}, true};
}

// Part of an entry is enough, and a match clears the whole list: with "jump" and "coin" played,
// "heard coin" passes and "heard jump" straight after it fails.
void takeFrom(QStringList& happened, const QString& expected)
{
    require(!happened.filter(expected).isEmpty(), "there was only: " + happened.join(", "));
    happened.clear();
}

using Step = void (*)(World&, const QString& argument);

// These are plain function pointers, so the lambdas can capture nothing. "include" is handled in
// playStep(), because it needs the folder, which a Step is not given.
const std::map<QString, Step> steps{
    {"clock", setClock},
    {"seed", [](World& world, const QString& seed) { world.random.reseed(qint64(numberIn(seed))); }},
    {"record", layOverRecord},
    {"start",
     [](World& world, const QString& scene) { world.launch(scene.isEmpty() ? 0 : sceneNamed(scene)); }},
    {"tap", tap},
    {"double-tap", doubleTap},
    {"cannot-tap", cannotTap},
    {"type", type},
    {"slide", slide},
    {"key", [](World& world, const QString& text) { repeat(world, text, pressKey); }},
    {"focus", expectFocus},
    {"wait",
     [](World& world, const QString& seconds) { world.pass(GameTime(qRound64(numberIn(seconds) * 1000))); }},
    {"see", see},
    {"not-see", notSee},
    {"field", expectField},
    {"scene", expectScene},
    {"background", [](World& world, const QString&) { world.game().director().loseFocus(); }},
    {"foreground", [](World& world, const QString&) { world.game().director().gainFocus(); }},
    {"quit", [](World& world, const QString&) { world.quit(); }},
    {"shot", shot},
    {"dump", [](World& world, const QString&) { std::puts(qUtf8Printable(describeScreen(world))); }},
    {"player", [](World& world, const QString& name) { world.switchPlayer(name); }},
    {"disk", setDisk},
    {"damage-save", damageSave},
    {"server", setServer},
    {"reply", arrangeReply},
    {"lose-reply", loseReply},
    {"setting", [](World& world,
                   const QString& text) { world.settings[text.section(' ', 0, 0)] = text.section(' ', 1); }},
    {"region", [](World& world, const QString& code) { world.device.region = code; }},
    {"heard", [](World& world, const QString& sound) { takeFrom(world.speaker.played, sound); }},
    {"opened", [](World& world, const QString& link) { takeFrom(world.device.openedLinks, link); }},
};

} // namespace

void playStep(World& world, const QString& line, const QDir& folder)
{
    const auto [verb, argument] = firstWordAndRest(line);
    // Returns before the warnings are looked at, since each included line has already had that
    // check.
    if (verb == "include")
        return playFile(world, folder.filePath(argument));

    const auto step = steps.find(verb);
    require(step != steps.end(), "there is no such step");
    step->second(world, argument);

    // Asked after each step, so that a warning is blamed on the line that caused it. Only the
    // first is quoted.
    const QStringList warnings = takeWarnings();
    require(warnings.isEmpty(), "Qt warned: " + warnings.value(0));
}

void playFile(World& world, const QString& path)
{
    const auto file = readFile(path);
    if (!file)
        throw Failure(path + ": " + file.error().message);

    int number = 0;
    for (const QString& rawLine : QString::fromUtf8(*file).split('\n')) {
        // Counted before blank lines and comments are skipped, so the number matches the one in an
        // editor.
        ++number;
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        try {
            playStep(world, line, QFileInfo(path).dir());
        } catch (const Failure& failure) {
            // A failure in an included file passes through here once for each file and reads from
            // the outside in: "a:3: include b", then "b:7: tap Start", then the reason.
            throw Failure(
                QString("%1:%2: %3\n  %4").arg(path, QString::number(number), line, failure.what()));
        }
    }
}

QString describeScreen(World& world)
{
    const Screen screen = world.screen();
    screen.draw();

    QStringList controls;
    for (QQuickItem* control : screen.controls())
        controls << (screen.obstacleTo(*control).isEmpty() ? control->objectName()
                                                           : '[' + control->objectName() + ']');
    // All arguments go in with one call, so a "%1" within a text on the screen is not filled in.
    return QString("Scene %1\nTexts: %2\nControls ([out of reach]): %3")
        .arg(QString::number(world.game().director().sceneNumber()),
             screen.texts().join(" | ").replace('\n', "\\n"), controls.join(", "));
}

} // namespace kinetra::journey
