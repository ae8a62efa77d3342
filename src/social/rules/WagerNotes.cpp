#include "social/rules/WagerNotes.h"

#include <algorithm>

namespace kinetra {
namespace {

bool hasArrived(const WagerNote& note, const QList<Race>& races, const QString& player)
{
    if (note.kind == WagerNote::Send) {
        return std::ranges::any_of(races, [&](const Race& race) {
            // An addressee who has deleted the account is listed as 0.
            return race.ID > note.challenge && race.wasSentBy(player) && race.Coins == note.coins &&
                   race.Type_ID == note.exercise &&
                   (race.Addressee_ID == note.addressee || race.Addressee_ID == "0");
        });
    }

    const auto race = std::ranges::find(races, note.challenge, &Race::ID);
    if (note.kind == WagerNote::Accept)
        return race != races.end() && race->isAccepted();
    // An old result can drop off the ended list, but only once it is claimed.
    return race == races.end() || race->sideOf(player).seen;
}

} // namespace

int RaceLists::highestId() const
{
    int highest = 0;
    for (const Race& race : live + ended)
        highest = std::max(highest, race.ID);
    return highest;
}

Delivery deliveryOf(const WagerNote& note, const RaceLists& lists, const QString& player)
{
    if (hasArrived(note, lists.ended + lists.live, player))
        return Delivery::Arrived;
    // A clock that has been set back must not hold a stake until it has caught up.
    const qint64 age = std::abs(QDateTime::fromString(note.sentAt, Qt::ISODate).secsTo(lists.askedAt));
    return age > longestDelivery.count() ? Delivery::Lost : Delivery::Unknown;
}

} // namespace kinetra
