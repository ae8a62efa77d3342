/*
 * Holds the choices for one challenge and sends it. `openFor` sets the addressee, the buttons
 * adjust wager and length, and `SendChallengeRequestButton` checks the choices before
 * `SendingRequest` places the wager. The addressee stays set after the pop-up closes, so `openFor`
 * must come before each challenge to someone else.
 */
#include "social/ChallengeSetUp.h"

#include "social/rules/Challenges.h"
#include "social/rules/Friends.h"

namespace kinetra {
namespace {

constexpr int coinStep = 50;
constexpr int minuteStep = 5;

struct Challenge {
    QString current_user_id, requested_user_id, amount, type_id, duration;
    KINETRA_FIELDS(current_user_id, requested_user_id, amount, type_id, duration)
};

} // namespace

void ChallengeSetUp::start()
{
    CoinAmount = 100;
    LengthOfChallenge = 15;

    QList<Row> rows;
    // Types count from 1, which leaves 0 free to mean that no exercise is chosen.
    for (int type = 1; type <= raceExercises; ++type) {
        const RaceExercise exercise = raceExercise(type);
        rows << Row{{"type", type}, {"name", exercise.name}, {"drawing", exercise.picture}};
    }
    exercises.show(rows);
}

void ChallengeSetUp::openFor(int account)
{
    m_addressee = account;
    challengePopUp = true;
}

void ChallengeSetUp::IncreaseMoney()
{
    // The test is on the raised amount: at 100 coins the player must be able to stake 150, or the
    // wager stays as it is.
    if (canStake(record(), CoinAmount + coinStep))
        CoinAmount = CoinAmount + coinStep;
}

void ChallengeSetUp::DecreaseMoney()
{
    CoinAmount = std::max(CoinAmount - coinStep, 0);
}

void ChallengeSetUp::increaseTime()
{
    LengthOfChallenge = LengthOfChallenge + minuteStep;
}

void ChallengeSetUp::decreaseTime()
{
    // The shortest challenge is one step: from 5 minutes, 5 - 5 gives 0, which is raised to 5
    // again.
    LengthOfChallenge = std::max(LengthOfChallenge - minuteStep, minuteStep);
}

void ChallengeSetUp::SendChallengeRequestButton()
{
    if (busy)
        return;
    // Too few coins are reported before a missing exercise, so the player sees one message at a
    // time.
    const auto checked = checkChallenge(record(), CoinAmount, ExerciseSelection);
    if (checked.refusedFor(ChallengeRefusal::TooFewCoins))
        NotEnoughMoney.fire();
    else if (checked.refusedFor(ChallengeRefusal::NoExercise))
        ChallengeType.fire();
    else
        SendingRequest(CoinAmount);
}

Routine ChallengeSetUp::SendingRequest(int wager)
{
    const Challenge challenge{player(), QString::number(m_addressee), QString::number(wager),
                              QString::number(*ExerciseSelection), QString::number(*LengthOfChallenge)};
    // The note repeats the wager, exercise and addressee of the request, and both are built from
    // the same values so that they describe one challenge.
    const WagerNote note{.kind = WagerNote::Send,
                         .coins = wager,
                         .exercise = ExerciseSelection,
                         .addressee = challenge.requested_user_id};
    const std::function request = [&] { return api().JsonPost("challengereqs.php", challenge); };
    Wagers::Outcome outcome{};
    busy = true;
    co_await m_wagers.place(note, request, outcome);
    busy = false;

    if (outcome == Wagers::Outcome::Done) {
        closeSendChallenge();
        // The pop-up is told to close first, and the cue for success follows 300 ms later.
        co_await wait(300ms);
        ChallengeSent.fire();
        co_return;
    }

    // Set before `ErrorPopUp` fires, so that the scene finds the reason for this failure and not
    // the previous one.
    failure = static_cast<int>(outcome);
    if (outcome == Wagers::Outcome::Failed)
        Q_EMIT failed();
    ErrorPopUp.fire();
}

} // namespace kinetra
