/*
 * Shows the day's side challenges and pays them as the player reports them. CheckChallenges comes
 * first, because the rows are looked up in the catalogue by the numbers drawn into the record.
 * Each accepted report shows its reward and redraws the rows from the record.
 */
#include "training/quest/SideChallengeBoard.h"

#include "catalogue/Catalogue.h"
#include "training/rules/Experience.h"
#include "training/rules/SideChallenges.h"

namespace kinetra {

SideChallengeBoard::SideChallengeBoard(const Shell& shell, const Catalogue& catalogue)
    : Controller(shell), m_catalogue(catalogue)
{
}

void SideChallengeBoard::CheckChallenges()
{
    drawSideChallenges(record(), m_catalogue.sideChallenges, today(), random());
    bigRewardText = QString("%1 XP · %2 coins · %3 gems")
                        .arg(AllFourReward::experience)
                        .arg(AllFourReward::coins)
                        .arg(AllFourReward::gems);
    DrawChallenges();
}

void SideChallengeBoard::FinishedChallenge(int challengeID)
{
    // Row 1 on the screen is index 0 in the record. An empty result changes nothing on the screen.
    const auto reward = reportSideChallenge(record(), m_catalogue.sideChallenges, challengeID - 1);
    if (!reward)
        return;

    showSmallReward(reward->experience);
    if (reward->allFour) {
        // The list makes way for the big reward, though the small one is announced as well.
        CloseDailyChallenges();
        BigReward = true;
    }
    DrawChallenges();
}

void SideChallengeBoard::DrawChallenges()
{
    QList<Row> rows;
    int finished = 0;
    for (int row = 0; row < sideChallengeCount; ++row) {
        const SideChallenge& challenge = m_catalogue.sideChallenges[record().ChallengeIDs[row]];
        // The count is taken from the record on each redraw, so it cannot drift from the rows.
        const bool done = isSideChallengeDone(record(), row);
        finished += done ? 1 : 0;
        rows << Row{{"task", challenge.text}, {"reward", QString("%1 XP").arg(challenge.xp)}, {"done", done}};
    }
    ChallengeRows.show(rows);
    doneCount = finished;
}

void SideChallengeBoard::showSmallReward(int XPAmount)
{
    // The rebirth bonus is included here, while the rows show the plain catalogue amount.
    smallRewardText = QString("Gained +%1 XP").arg(withRebirthBonus(record(), XPAmount));
    SmallReward.fire();
}

} // namespace kinetra
