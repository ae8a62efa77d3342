/*
 * Settles a race for one player and reads the running times and exercises of races. payout takes
 * the outcome from resultOf and turns it into coins, and soonestEnd compares the times that
 * GetMinutesFromString reads from each race's text.
 */
#include "social/rules/Challenges.h"

#include "core/Numbers.h"

#include <QRegularExpression>

namespace kinetra {

RaceResult resultOf(const Race& race, const QString& player)
{
    const int own = race.sideOf(player).count;
    const int other = race.rivalOf(player).count;
    if (own == other)
        return RaceResult::Drawn;
    return own > other ? RaceResult::Won : RaceResult::Lost;
}

std::optional<int> payout(const Race& race, const QString& player)
{
    const RaceResult result = resultOf(race, player);
    // resultOf takes anyone but the requester for the addressee, so a stranger has to be turned
    // away here.
    if (result == RaceResult::Lost || (race.Requester_ID != player && race.Addressee_ID != player))
        return std::nullopt;
    // A wager of 50 pays 100 for a win and 50 for a draw.
    return product(race.Coins, result == RaceResult::Won ? 2 : 1);
}

int GetMinutesFromString(const QString& timeString)
{
    const auto figure = [&timeString](const QString& unit) -> std::int64_t {
        const QRegularExpression pattern(R"((\d+)\s+)" + unit, QRegularExpression::CaseInsensitiveOption);
        // Without a match the capture is empty, which toInt reads as 0.
        return pattern.match(timeString).captured(1).toInt();
    };
    // "1 Days 2 Hours 3 Minutes" gives (1 * 24 + 2) * 60 + 3 = 1563. The sum is in 64 bits, so
    // large figures cannot wrap before saturated sees them.
    return saturated((figure("days") * 24 + figure("hours")) * 60 + figure("minutes"));
}

std::optional<std::chrono::minutes> soonestEnd(const QList<Race>& live)
{
    std::optional<std::chrono::minutes> soonest;
    for (const Race& race : live) {
        const std::chrono::minutes left(GetMinutesFromString(race.time_remaining));
        if (race.isAccepted())
            soonest = std::min(soonest.value_or(left), left);
    }
    return soonest;
}

RaceExercise raceExercise(int type)
{
    static const QList<RaceExercise> exercises{{"Pushups", "PUSHUPS BATTLE", "push"},
                                               {"Sit-ups", "SITUPS BATTLE", "abdominal-armor"},
                                               {"Squats", "SQUATS BATTLE", "leg"},
                                               {"Pull-ups", "PULLUPS BATTLE", "pull"}};
    return type >= 1 && type <= raceExercises ? exercises[type - 1] : RaceExercise{.picture = "biceps"};
}

} // namespace kinetra
