/*
 * Lists the challenges still unanswered and sends the player's answers. Each fetch also fills
 * `m_stakes`, from which an acceptance takes its wager. Accepting goes through `Wagers`, since
 * coins are at stake, while declining is a plain request; `busy` keeps the two from overlapping.
 */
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
        // A row with an acceptance time has been answered, so it gets neither a stake nor a place
        // in the list.
        received.removeIf([](const RecievedChallenge& row) { return !row.Accepted_at.isEmpty(); });
        m_stakes.clear();
        for (const RecievedChallenge& challenge : received)
            m_stakes[challenge.ID] = challenge.Coins;
        ChallengeNotification = !received.isEmpty();
        RequestContent.show(received, rowOf);
    });
}

void ChallengeInbox::dropAccepted(const QList<Race>& live)
{
    // A live race that is still listed here as a request means that this list is out of date, so
    // it is fetched again.
    if (std::ranges::any_of(live, [this](const Race& race) { return m_stakes.contains(race.ID); }))
        ViewChallengeRequests();
}

void ChallengeInbox::AcceptChallengeButton(int challenge)
{
    // A challenge that the last fetch did not list has no known stake and is ignored.
    if (busy || !m_stakes.contains(challenge))
        return;
    const WagerNote note{WagerNote::Accept, challenge, m_stakes[challenge]};
    if (m_wagers.canAfford(note))
        AcceptChallenges(note);
    else
        NotEnoughMoneyAccept.fire();
}

Routine ChallengeInbox::AcceptChallenges(WagerNote note)
{
    // The lambda refers to `note`, which the coroutine keeps as its own parameter until `place`
    // has finished.
    const std::function request = [&] { return answer(note.challenge, "Accepted"); };
    Wagers::Outcome outcome{};
    busy = true;
    co_await m_wagers.place(note, request, outcome);
    busy = false;

    if (outcome == Wagers::Outcome::Done) {
        accepted.fire();
        Q_EMIT changed();
    } else if (outcome == Wagers::Outcome::TooManyOpen) {
        tooManyOpen.fire();
    } else if (outcome == Wagers::Outcome::InDoubt) {
        acceptInDoubt.fire();
    } else if (outcome == Wagers::Outcome::AnsweredAlready) {
        // There is no cue for this outcome; the lists are just fetched again, as the shown row no
        // longer holds.
        Q_EMIT changed();
    } else {
        Q_EMIT failed();
    }
}

Routine ChallengeInbox::DeclineChallengeButton(int challenge)
{
    if (busy)
        co_return;
    busy = true;
    const WebReply reply = co_await answer(challenge, "Declined");
    busy = false;
    reportAnswer(reply);
}

Pending<WebReply> ChallengeInbox::answer(int challenge, const QString& status) const
{
    // The body is turned into JSON before the call returns, so a local record is enough.
    const AcceptChallenge body{QString::number(challenge), status};
    return api().BearerJsonWrite("challengereqs.php", body);
}

} // namespace kinetra
