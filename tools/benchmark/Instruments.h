#pragma once

#include "journey/World.h"

#include <QElapsedTimer>

namespace kinetra::benchmark {

template <class Work>
double millisecondsOf(Work work)
{
    QElapsedTimer stopwatch;
    stopwatch.start();
    work();
    return static_cast<double>(stopwatch.nsecsElapsed()) / 1e6;
}

/// The value that this share of the samples does not exceed.
double percentile(std::vector<double> samples, double share);

/// A line of /proc/PID/status, such as "VmHWM", in MiB.
double memoryOf(qint64 process, const char* measure);

struct Launch {
    double milliseconds;
    double peakMemory;
};

/// Starts one of the programs beside this one, and stops it after its first frame.
Launch launch(const QString& program, const QString& dataDir);

/// Gives the player a hero with whom every scene has something to show, and starts the game.
void startRich(journey::World& world, int scene);

/// Switches scenes as a button would, and yields how long the swap and its first frame took.
double switchTo(journey::World& world, int scene);

} // namespace kinetra::benchmark
