/*
 * Shows the accepted races with their results and lets the player claim coins. A claim does not
 * rely on the row shown: it fetches the race again, works out the payout, then marks the player's
 * side as seen through `Wagers`. `changed` or `failed` tells the screen how the claim ended.
 */
#include "social/EndedRaces.h"

namespace kinetra {
namespace {

struct ChallengeSeen {
    QString challenge_id, requester_seen, addressee_seen;
    KINETRA_FIELDS(challenge_id, requester_seen, addressee_seen)
};

// Two things are needed: a payout for this player, and a result not yet marked as seen on the
// player's own side.
bool isClaimable(const Race& race, const QString& player)
{
    return payout(race, player) && !race.sideOf(player).seen;
}

Row rowOf(const Race& race, const QString& player)
{
    const RaceSide rival = race.rivalOf(player);
    const auto row = [&](const char* result, const char* title, const QString& description) {
        // Where there is no payout, the text names the coins of the race itself, so a row can
        // always state an amount.
        const int coins = payout(race, player).value_or(race.Coins);
        return Row{{"challenge", race.ID},
                   {"result", result},
                   {"title", title},
                   {"desc", description.arg(rival.name, QString::number(coins))},
                   {"score", QString("%1 : %2").arg(race.sideOf(player).count).arg(rival.count)},
                   {"claimable", isClaimable(race, player)}};
    };
    const RaceResult result = resultOf(race, player);
    if (result == RaceResult::Won)
        return row("Win", "You Won", "You Beat %1\nYou Won %2 Coins");
    if (result == RaceResult::Drawn)
        return row("Draw", "It Was A Draw", "You Drew With %1\nClaim Your %2 Coins");
    return row("Lose", "You Lost", "You Lost To %1\nYou Lost %2 Coins");
}

} // namespace

void EndedRaces::ViewEndedChallenges(QList<Race> races)
{
    // A challenge that was never accepted has no result to show, and must be gone before
    // `anyClaimable` is worked out.
    races.removeIf([](const Race& race) { return !race.isAccepted(); });
    anyClaimable =
        std::ranges::any_of(races, [this](const Race& race) { return isClaimable(race, player()); });
    EndedContent.show(races, [player = player()](const Race& race) { return rowOf(race, player); });
}

Routine EndedRaces::ClaimButton(int ID)
{
    if (busy)
        co_return;
    busy = true;
    // `busy` is set and cleared around the whole claim, so the early return inside it cannot leave
    // the screen locked.
    co_await ClaimChallengeReward(ID);
    busy = false;
}

Routine EndedRaces::ClaimChallengeReward(int ID)
{
    const WebReply fetched = co_await api().QueryGet("challenge_reqs.php", "challenge_id", ID);
    const auto race = succeeded(fetched) ? readRecord<Race>(fetched.body) : std::nullopt;
    // The reply must be readable, sound, about the race asked for, and worth a payout. If one of
    // these is missing, no wager is placed and no side is marked.
    const auto coins = race && race->isSound() && race->ID == ID ? payout(*race, player()) : std::nullopt;
    if (!coins) {
        fail(fetched);
        co_return;
    }

    // Only the player's own side is set to "1"; the rival has a separate mark to claim by.
    ChallengeSeen seen{.challenge_id = QString::number(ID)};
    (race->wasSentBy(player()) ? seen.requester_seen : seen.addressee_seen) = "1";
    const WagerNote note{WagerNote::Claim, ID, *coins};
    const std::function request = [&] { return api().BearerJsonWrite("challenge_reqs.php", seen); };
    Wagers::Outcome outcome{};
    co_await m_wagers.place(note, request, outcome);
    if (outcome == Wagers::Outcome::Done)
        Q_EMIT changed();
    else
        Q_EMIT failed();
}

} // namespace kinetra
