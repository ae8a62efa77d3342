#include "social/UnsentReps.h"

#include "platform/KeyValueStore.h"
#include "shell/Replies.h"
#include "shell/SavedLogin.h"

namespace kinetra {
namespace {

constexpr auto unsentRepsKey = "UnsentReps";

// A race may have only seconds left at first. After a minute or so, the server is likely to stay away.
constexpr auto quickRetry = 2s;
constexpr int quickRetries = 40;
constexpr auto slowRetry = 10s;

struct RepsUpdate {
    QString challenge_id, addressee_count, requester_count;
    KINETRA_FIELDS(challenge_id, addressee_count, requester_count)
};

} // namespace

int UnsentReps::countIn(const Race& race) const
{
    const QList<Count> unsent = counts();
    const auto count = std::ranges::find(unsent, race.ID, &Count::challenge);
    return std::max({race.sideOf(record().playerID).count, m_acknowledged.value(race.ID),
                     count == unsent.end() ? 0 : count->reps});
}

void UnsentReps::keep(const Race& race, int reps)
{
    const Count count = countOf(race, reps);
    platform().preferences.set(unsentRepsKey, toJson(countsWithout(count) << count));
}

Routine UnsentReps::handIn(Race race, int reps, std::function<void(const WebReply&)> onReply)
{
    keep(race, reps);
    const Count count = countOf(race, reps);
    const WebReply reply = co_await upload(count);
    forgetIfFinal(count, reply);
    if (willRetry(reply))
        resend(quickRetry);
    if (onReply)
        onReply(reply);
}

bool UnsentReps::willRetry(const WebReply& reply)
{
    // With these the server says that the race is over or gone, not this side's, or that it has a higher
    // count.
    constexpr std::array finalStatuses{400, 403, 404, 409};
    return !reply.ok() && std::ranges::count(finalStatuses, reply.status) == 0;
}

UnsentReps::Count UnsentReps::countOf(const Race& race, int reps) const
{
    const QString& player = record().playerID;
    return {race.ID, reps, race.wasSentBy(player), accountOnServer(player, platform())};
}

QList<UnsentReps::Count> UnsentReps::everybodysCounts() const
{
    return readList<Count>(platform().preferences.get(unsentRepsKey).toUtf8()).value_or(QList<Count>());
}

QList<UnsentReps::Count> UnsentReps::counts() const
{
    QList<Count> counts = everybodysCounts();
    const QString owner = accountOnServer(record().playerID, platform());
    counts.removeIf([&](const Count& count) { return count.owner != owner; });
    return counts;
}

QList<UnsentReps::Count> UnsentReps::countsWithout(const Count& upTo) const
{
    QList<Count> counts = everybodysCounts();
    counts.removeIf([&](const Count& count) {
        return count.owner == upTo.owner && count.challenge == upTo.challenge && count.reps <= upTo.reps;
    });
    return counts;
}

Pending<WebReply> UnsentReps::upload(const Count& count) const
{
    // An upload carries the whole count, so one that comes twice or late does no harm.
    RepsUpdate update{.challenge_id = QString::number(count.challenge)};
    (count.asRequester ? update.requester_count : update.addressee_count) = QString::number(count.reps);
    return api().BearerJsonWrite("challenge_update.php", update);
}

void UnsentReps::forgetIfFinal(const Count& count, const WebReply& reply)
{
    if (reply.ok())
        m_acknowledged[count.challenge] = std::max(m_acknowledged.value(count.challenge), count.reps);
    if (!willRetry(reply))
        platform().preferences.set(unsentRepsKey, toJson(countsWithout(count)));
}

void UnsentReps::resend(GameTime delay)
{
    m_resending.cancel();
    m_resending = resending(delay);
}

Routine UnsentReps::resending(GameTime delay)
{
    if (delay > 0s)
        co_await wait(delay);
    for (int round = 0; !counts().isEmpty(); ++round) {
        const QList<Count> unsent = counts();
        for (const Count& count : unsent) {
            const WebReply reply = co_await upload(count);
            // Nothing gets through before the player has signed in, which takes another scene.
            if (reply.wantsLogin())
                co_return;
            forgetIfFinal(count, reply);
            if (reply.ok())
                Q_EMIT resent();
        }
        co_await wait(round < quickRetries ? quickRetry : slowRetry);
    }
}

} // namespace kinetra
