/*
 * Supplies the stopwatch readings, memory figures and prepared worlds that the measurements share.
 * launch observes a separate process from outside, through its log and /proc, while startRich and
 * switchTo drive a game inside this process. A program that draws no frame raises a Failure
 * instead of yielding a figure.
 */
#include "benchmark/Instruments.h"

#include "journey/Steps.h"
#include "platform/Files.h"
#include "shell/SceneLoader.h"

#include <QCoreApplication>
#include <QProcess>

namespace kinetra::benchmark {

double percentile(std::vector<double> samples, double share)
{
    std::ranges::sort(samples);
    // Needs at least one sample. The index is rounded down: of 15 sorted samples, a share of 0.5
    // picks index 7, the middle one, and 0.99 picks 13, not the largest.
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

double memoryOf(qint64 process, const char* measure)
{
    // Cuts out the text between the label with its colon and the unit. The kernel states these
    // lines in kB, hence the division by 1024.
    const QString status = *readFile(QString("/proc/%1/status").arg(process));
    return status.section(measure + QString(':'), 1).section("kB", 0, 0).toDouble() / 1024;
}

Launch launch(const QString& program, const QString& dataDir)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("KINETRA_DATA_DIR", dataDir);
    // Makes Qt's render loop log each frame to stderr, which is where the wait below looks for its
    // first "Frame rendered".
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError);

    const double milliseconds = millisecondsOf([&] {
        process.start(QCoreApplication::applicationDirPath() + '/' + program);
        // The log is gathered in one string because a read may end in the middle of a line.
        for (QByteArray log; !log.contains("Frame rendered"); log += process.readAll())
            journey::require(process.waitForReadyRead(), program + " drew no frame: " + log);
    });
    // The memory must be read while the process still runs, as its entry in /proc goes away with
    // it.
    const Launch result{milliseconds, memoryOf(process.processId(), "VmHWM")};
    process.terminate();
    process.waitForFinished();
    return result;
}

void startRich(journey::World& world, int scene)
{
    world.quit();
    journey::playFile(world, KINETRA_STEPS_DIR "/rich-hero.steps");
    journey::playStep(world, R"(record {"DungeonChosen": "SSS-Rank Dungeon - Legs", "ExerciseTypeID": 1})");
    world.launch(scene);
    world.pass(2s);
}

double switchTo(journey::World& world, int scene)
{
    Director& director = world.game().director();
    director.scene().find<SceneLoader>()->Sceneloader(scene);
    director.advance(0ms);
    const double milliseconds = millisecondsOf([&] {
        director.advance(Director::coverTime);
        world.screen().draw();
    });
    world.pass(300ms);
    return milliseconds;
}

} // namespace kinetra::benchmark
