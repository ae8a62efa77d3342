#pragma once

#include "core/Json.h"

#include <chrono>
#include <optional>

namespace kinetra {

// The server's records, with the fields that the game reads. One that lacks its id, its wager or a count is
// not sound, and must move no coins.

struct RecievedChallenge {
    int ID = 0, Coins = -1, Duration = 0, Type_ID = 0;
    QString Username, Accepted_at;
    KINETRA_FIELDS(ID, Username, Coins, Duration, Accepted_at, Type_ID)

    bool isSound() const { return ID > 0 && Coins >= 0; }
};

/// One player's share of a race.
struct RaceSide {
    QString name;
    int count = 0;
    bool seen = false;
};

/// A challenge, as the live list, the ended list or the query by id gives it. Only the first has
/// the time left and the player's unanswered challenges, and only the second the seen flags.
struct Race {
    int ID = 0, Coins = -1, Type_ID = 0;
    QString Accepted_at, Requester_ID, Requester_Name, Addressee_ID, Addressee_Name, time_remaining;
    int Requester_count = -1, Addressee_count = -1;
    bool Requester_seen = false, Addressee_seen = false;
    KINETRA_FIELDS(ID, Coins, Type_ID, Accepted_at, Requester_ID, Requester_Name, Requester_count,
                   Requester_seen, Addressee_ID, Addressee_Name, Addressee_count, Addressee_seen,
                   time_remaining)

    bool isSound() const { return ID > 0 && Coins >= 0 && Requester_count >= 0 && Addressee_count >= 0; }
    bool isAccepted() const { return !Accepted_at.isEmpty(); }
    bool isLive() const { return isAccepted() && time_remaining != "0 Days 0 Hours 0 Minutes"; }

    bool wasSentBy(const QString& player) const { return Requester_ID == player; }
    RaceSide sideOf(const QString& player) const { return wasSentBy(player) ? requester() : addressee(); }
    RaceSide rivalOf(const QString& player) const { return wasSentBy(player) ? addressee() : requester(); }

private:
    RaceSide requester() const { return {Requester_Name, Requester_count, Requester_seen}; }
    RaceSide addressee() const { return {Addressee_Name, Addressee_count, Addressee_seen}; }
};

enum class RaceResult { Lost, Drawn, Won };

RaceResult resultOf(const Race& race, const QString& player);

/// Both wagers for a win, the player's own for a draw. None for a loss, or for somebody else's race.
std::optional<int> payout(const Race& race, const QString& player);

/// All the minutes in a text such as "1 Days 2 Hours 3 Minutes". A missing figure counts as 0.
int GetMinutesFromString(const QString& timeString);

/// How long until the first of the running races reads as over. None if none is running.
std::optional<std::chrono::minutes> soonestEnd(const QList<Race>& live);

/// The exercises are numbered from 1.
inline constexpr int raceExercises = 4;

struct RaceExercise {
    QString name, battle, picture;
};

/// An unknown exercise has no names.
RaceExercise raceExercise(int type);

} // namespace kinetra
