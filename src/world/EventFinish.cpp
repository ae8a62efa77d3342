/*
 * Closes an event visit: pays the rewards, uploads the score, then reveals the tally in timed
 * steps. FinishedPopUp is the latch that makes the payment happen once, and EventHandler's
 * countdown also stops on it.
 */
#include "world/EventFinish.h"

#include "core/Log.h"

namespace kinetra {
namespace {

struct UserScore {
    int event_id = 0;
    int current_user_id = 0;
    int rating = 0;
    int kills = 0;

    KINETRA_FIELDS(event_id, current_user_id, rating, kills)
};

} // namespace

Routine EventFinish::FinishedProcess(EventTotals totals)
{
    if (FinishedPopUp)
        co_return;
    // Set before the first wait, so that a second call made during the tally turns back above.
    FinishedPopUp = true;
    payVisit(totals, record());
    UpdateUser(record().EventDatabaseReference, totals.score(), totals.EnemiesKilled);
    co_await wait(1s);

    EachScoreBonus = QString("+%1 For Physical Performance").arg(totals.performanceScore());
    co_await wait(300ms);
    // Score shows the performance part first and is later replaced by the full score, not added
    // to.
    Score = totals.performanceScore();
    co_await wait(2s);

    EachScoreBonus = QString("+%1 Bonus Enemies Killed").arg(totals.killScore());
    co_await wait(300ms);
    Score = totals.score();
    co_await wait(2s);

    grade = eventGrade(totals.score());
    co_await wait(800ms);
    RewardsTextArea = QString("+%1 COINS").arg(totals.OverallCoins);
    co_await wait(800ms);
    RewardsTextArea = *RewardsTextArea + QString("\n+%1 GEMS").arg(totals.OverallGems);
    co_await wait(800ms);
    RewardsTextArea = *RewardsTextArea + QString("\n+%1 XP").arg(totals.OverallXP);
    co_await wait(800ms);
    // Comes last, so the way back is offered only after the whole tally.
    ReturnButton = true;
}

Routine EventFinish::UpdateUser(int EventID, int OverallScore, int Kills)
{
    bool hasAccount = false;
    const UserScore score{EventID, record().playerID.toInt(&hasAccount), OverallScore, Kills};
    // A playerID that is not a whole number means there is no account to send a score for.
    if (!hasAccount)
        co_return;
    log::debug(QString::fromUtf8(toJson(score)));
    uploaded(co_await api().JsonPost("event_logs.php", score));
}

} // namespace kinetra
