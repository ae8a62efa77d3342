/*
 * Shows the event challenges as rows and passes claims on to the rules. `frame` keeps the key
 * count and the claimable mark current, while the rows are a snapshot that is built on opening and
 * after each claim. Counts and claimed flags come from the record, texts and requirements from the
 * catalogue, matched by index.
 */
#include "training/seasons/EventChallengeBoard.h"

#include "catalogue/Catalogue.h"
#include "core/Numbers.h"
#include "training/rules/EventChallenges.h"

namespace kinetra {

EventChallengeBoard::EventChallengeBoard(const Shell& shell, const Catalogue& catalogue)
    : Controller(shell), m_catalogue(catalogue)
{
}

void EventChallengeBoard::OpenEventPannel()
{
    if (!mayOpen())
        return;
    drawRows();
    EventPopUp = true;
}

void EventChallengeBoard::ClaimEventChallengeReward(int ChallengeNumber)
{
    claimEventChallenge(record(), m_catalogue.eventChallenges, ChallengeNumber);
    // Drawn again whether or not the claim went through, since the rows don't follow the record by
    // themselves.
    drawRows();
}

void EventChallengeBoard::frame()
{
    bool claimable = false;
    // Gathers the answer in a local, so the shown property is set once, to the final value.
    for (int index = 0; index < eventChallengeCount; ++index)
        claimable |= canClaimEventChallenge(record(), m_catalogue.eventChallenges, index);
    anyClaimable = claimable;
    KeyOwnedText = "KEYS : " + QString::number(record().KeysOwned);
}

void EventChallengeBoard::drawRows()
{
    QList<Row> rows;
    for (int index = 0; index < eventChallengeCount; ++index) {
        const EventChallenge& challenge = m_catalogue.eventChallenges[index];
        // `value` gives 0 for an index past the end of the list, so a short list is shown as no
        // progress.
        const int count = record().EventChallengeCountList.value(index);
        rows << Row{{"task", challenge.text},
                    {"counter", '[' + outOf(count, challenge.requirement) + ']'},
                    {"progress", progress(count, challenge.requirement)},
                    {"keyCount", eventChallengeKeys[index]},
                    {"claimed", record().EventChallengeClaimedList.value(index)},
                    {"claimable", canClaimEventChallenge(record(), m_catalogue.eventChallenges, index)}};
    }
    EventChallenges.show(rows);
}

} // namespace kinetra
