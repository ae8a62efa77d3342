#include "social/ChallengeInbox.h"

#include "social/rules/Challenges.h"

namespace kinetra {
namespace {

struct AcceptChallenge {
    QString challenge_id, status;
    KINETRA_FIELDS(challenge_id, status)
};

Row rowOf(const RecievedChallenge& challenge)
{
    const RaceExercise exercise = raceExercise(challenge.Type_ID);
    const QString title = QString("%1 - %2 Coins - %3 Minutes - Sent By %4")
                              .arg(exercise.battle, QString::number(challenge.Coins),
                                   QString::number(challenge.Duration), challenge.Username);
    return {{"challenge", challenge.ID}, {"title", title}, {"drawing", exercise.picture}};
}

} // namespace

Routine ChallengeInbox::ViewChallengeRequests()
{
    return fetchList<RecievedChallenge>("challengereqs.php", [this](QList<RecievedChallenge> received) {
        received.removeIf([](const RecievedChallenge& row) { return !row.Accepted_at.isEmpty(); });
        m_wagers.clear();
        for (const RecievedChallenge& challenge : received)
            m_wagers[challenge.ID] = challenge.Coins;
        ChallengeNotification = !received.isEmpty();
        RequestContent.show(received, rowOf);
    });
}

void ChallengeInbox::AcceptChallengeButton(int challenge)
{
    if (busy || !m_wagers.contains(challenge) || m_staked.contains(challenge))
        return;
    if (record().Money < m_wagers[challenge])
        NotEnoughMoneyAccept.fire();
    else
        AcceptChallenges(challenge, m_wagers[challenge]);
}

Routine ChallengeInbox::AcceptChallenges(int challenge, int wager)
{
    busy = true;
    const WebReply reply = co_await answer(challenge, "Accepted");
    bool started = uploaded(reply);
    if (isInDoubt(reply)) {
        // The live list tells whether the race began although the reply was lost.
        const Routine check = fetchList<Race>("challenge_reqs.php", [&](const QList<Race>& races) {
            started = std::ranges::any_of(
                races, [&](const Race& race) { return race.ID == challenge && race.isAccepted(); });
        });
        co_await check;
    }
    busy = false;

    if (!started) {
        Q_EMIT failed();
        co_return;
    }
    m_staked << challenge;
    addCoins(-wager);
    accepted.fire();
    Q_EMIT changed();
}

Routine ChallengeInbox::DeclineChallengeButton(int challenge)
{
    if (busy)
        co_return;
    busy = true;
    const WebReply reply = co_await answer(challenge, "Declined");
    busy = false;
    report(reply);
}

Pending<WebReply> ChallengeInbox::answer(int challenge, const QString& status) const
{
    const AcceptChallenge body{QString::number(challenge), status};
    return api().BearerJsonWrite("challengereqs.php", body);
}

} // namespace kinetra
