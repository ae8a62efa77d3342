/*
 * Runs one trial, picked by name from a table of functions, with a count and a seed from the
 * command line. Exits with 0 when the trial returns, 1 when it throws a journey::Failure, 2 on
 * wrong usage.
 */
#include "journey/Failure.h"
#include "journey/Headless.h"
#include "soak/Trials.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#include <cstdio>
#include <map>

using namespace kinetra;

int main(int argc, char** argv)
{
    const std::map<std::string_view, void (*)(int, Random&)> trials{
        {"presses", soak::pressAtRandom},        {"replies", soak::mutateReplies},
        {"requests", soak::mutateRequests},      {"saves", soak::mutateSaves},
        {"kills", soak::killWhileSaving},        {"days", soak::trainDaily},
        {"wagers", soak::raceOverBadConnection},
    };
    if (argc != 4 || !trials.contains(argv[1])) {
        std::fputs("Usage: kinetra-soak presses|replies|requests|saves|kills|days|wagers COUNT SEED\n",
                   stderr);
        return 2;
    }

    // Must precede the application object, since Qt picks its platform plugin while constructing
    // it.
    journey::goHeadless();
    const QGuiApplication application(argc, argv);
    // The trials make the game log failures by the thousand.
    QLoggingCategory::setFilterRules("kinetra=false");

    SeededRandom random(QByteArray(argv[3]).toULongLong());
    try {
        // The name was checked against the table above, so at() finds it.
        trials.at(argv[1])(QByteArray(argv[2]).toInt(), random);
    } catch (const journey::Failure& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
}
