/*
 * Runs the measurements named on the command line, or all of them when none is named. The names
 * only select: the order is that of the table, so "idling memory" still measures memory first. A
 * Failure ends the program with status 1, and the remaining measurements are skipped.
 */
#include "benchmark/Measurements.h"
#include "journey/Failure.h"
#include "journey/Headless.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#include <cstdio>

using namespace kinetra;

int main(int argc, char** argv)
{
    const std::pair<const char*, void (*)()> measurements[] = {
        {"memory", benchmark::measureMemory},        {"launch", benchmark::measureLaunch},
        {"scenes", benchmark::measureSceneBuilding}, {"frames", benchmark::measureFrames},
        {"idling", benchmark::measureIdling},        {"hoard", benchmark::measureHoard},
    };

    // Has to come before the application is made, because Qt chooses its platform from the
    // environment at that point.
    journey::goHeadless(journey::Drawing::ByItself);
    const QGuiApplication application(argc, argv);
    QLoggingCategory::setFilterRules("kinetra=false");

    const QStringList wanted = QGuiApplication::arguments().mid(1);
    try {
        for (const auto& [name, measure] : measurements) {
            if (wanted.isEmpty() || wanted.contains(name))
                measure();
        }
    } catch (const journey::Failure& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
}
