#pragma once

#include "social/rules/Challenges.h"

#include <QDateTime>

#include <chrono>

namespace kinetra {

/// A request that moves coins, written down before it is sent and kept until its fate is known.
struct WagerNote {
    enum Kind { Send, Accept, Claim };

    int kind = Send;
    /// A new challenge has no id yet. Its note holds the highest id that was listed before it.
    int challenge = 0;
    /// The stake, which has been taken, or the winnings, which have not been paid.
    int coins = 0;
    /// Of a new challenge.
    int exercise = 0;
    QString addressee;
    QString sentAt;
    /// The account and the server.
    QString owner;
    KINETRA_FIELDS(kind, challenge, coins, exercise, addressee, sentAt, owner)

    bool operator==(const WagerNote&) const = default;

    /// A player has one new challenge in doubt at most, since two alike could not be told apart.
    bool isSameRequest(const WagerNote& other) const
    {
        return kind == other.kind && (kind == Send || challenge == other.challenge);
    }

    int stake() const { return kind == Claim ? 0 : coins; }
    int winnings() const { return kind == Claim ? coins : 0; }
};

/// The live list and the ended list, asked for in that order, so that a race that ends in between is on one.
struct RaceLists {
    QDateTime askedAt;
    QList<Race> live, ended;

    int highestId() const;
};

/// How long after its note a request can still take effect: three of the web client's time limits, for a
/// refusal, a new login and the repetition, and the ten seconds in which the server ends a write.
inline constexpr std::chrono::seconds longestDelivery{60};

enum class Delivery { Arrived, Lost, Unknown };

/// What the lists say of the player's request.
Delivery deliveryOf(const WagerNote& note, const RaceLists& lists, const QString& player);

} // namespace kinetra
