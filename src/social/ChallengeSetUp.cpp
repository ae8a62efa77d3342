#include "social/ChallengeSetUp.h"

#include "social/rules/Challenges.h"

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
    if (CoinAmount + coinStep <= record().Money)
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
    LengthOfChallenge = std::max(LengthOfChallenge - minuteStep, minuteStep);
}

void ChallengeSetUp::SendChallengeRequestButton()
{
    if (busy)
        return;
    if (record().Money < CoinAmount)
        NotEnoughMoney.fire();
    else if (ExerciseSelection == 0)
        ChallengeType.fire();
    else
        SendingRequest(CoinAmount);
}

Routine ChallengeSetUp::SendingRequest(int wager)
{
    const Challenge challenge{player(), QString::number(m_addressee), QString::number(wager),
                              QString::number(*ExerciseSelection), QString::number(*LengthOfChallenge)};
    addCoins(-wager);
    busy = true;
    const WebReply reply = co_await api().JsonPost("challengereqs.php", challenge);
    busy = false;

    if (succeeded(reply)) {
        closeSendChallenge();
        co_await wait(300ms);
        ChallengeSent.fire();
        co_return;
    }

    // A challenge that may exist keeps its wager, or the race would pay out coins that nobody staked.
    refunded = !isInDoubt(reply);
    if (refunded)
        addCoins(wager);
    Q_EMIT failed();
    ErrorPopUp.fire();
}

} // namespace kinetra
