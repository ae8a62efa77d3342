#include "social/Wagers.h"

namespace kinetra {
namespace {

constexpr GameTime shortestWatch = 5s;
/// A server that takes longer than this over the two lists may just have woken from a stall.
constexpr GameTime promptReading = 2s;
/// The server ends a write within this time of reading it.
constexpr GameTime longestWrite = 12s;

} // namespace

void Wagers::refresh()
{
    if (!busy)
        readAnew(Failures::Shown);
}

bool Wagers::canAfford(const WagerNote& note) const
{
    return record().Money >= note.stake() || (note.kind == WagerNote::Accept && m_book.find(note));
}

Routine Wagers::place(WagerNote note, std::function<Pending<WebReply>()> request, Outcome& outcome)
{
    outcome = Outcome::Failed;
    if (busy)
        co_return;
    busy = true;
    // A note can be settled only if the lists are known not to show its request before it is sent.
    co_await readAnew(Failures::Unshown);
    if (m_lists)
        co_await send(note, request, outcome);
    busy = false;
    watch();
}

Routine Wagers::send(WagerNote note, std::function<Pending<WebReply>()> request, Outcome& outcome)
{
    const bool triedBefore = m_book.find(note).has_value();
    if (note.kind == WagerNote::Send)
        note.challenge = m_lists->highestId();

    if (note.kind == WagerNote::Send && triedBefore) {
        outcome = Outcome::Waiting;
    } else if (hasArrived(note)) {
        outcome = Outcome::Done;
    } else if (canAfford(note) && m_book.open(note)) {
        const WebReply reply = co_await request();
        m_awakeSince.reset();
        if (uploaded(reply)) {
            settle(note, Delivery::Arrived);
            outcome = Outcome::Done;
        } else if (reply.isInDoubt() || triedBefore) {
            // A second try may have been refused just because the first has arrived after all.
            co_await readAnew(Failures::Unshown);
            outcome = hasArrived(note) ? Outcome::Done : Outcome::InDoubt;
        } else if (!m_book.close(note, note.stake())) {
            outcome = Outcome::InDoubt;
        } else if (isOverLimit(reply)) {
            outcome = Outcome::TooManyOpen;
        } else if (note.kind == WagerNote::Accept && isAnsweredAlready(reply)) {
            outcome = Outcome::AnsweredAlready;
        }
    }
}

Routine Wagers::readAnew(Failures failures)
{
    m_watch.cancel();
    m_reading.cancel();
    return m_reading = read(failures);
}

Routine Wagers::read(Failures failures)
{
    m_lists.reset();
    const QDateTime askedAt = now();
    const GameTime begun = gameTime();
    const WebReply liveReply = co_await api().QueryGet("challenge_reqs.php", "current_user_id", player());
    const auto live = racesIn(liveReply, failures);
    if (live)
        Q_EMIT liveListed(*live);

    std::optional<QList<Race>> ended;
    // A player who is kept waiting should not sit through a second time-out.
    if (live || !busy) {
        const WebReply reply = co_await api().QueryGet("challenge_ended.php", "current_user_id", player());
        ended = racesIn(reply, failures);
    }
    if (ended)
        Q_EMIT endedListed(*ended);

    // A race that has left the live list is watched until its result has come.
    if (live && (ended || !m_nextEnd)) {
        const auto left = soonestEnd(*live);
        m_nextEnd = left ? std::optional(gameTime() + *left) : std::nullopt;
    }
    m_sawStall = m_sawStall || gameTime() - begun > promptReading;
    if (live && ended) {
        m_lists = {askedAt, *live, *ended};
        // After a stall, a request of any age may still be waiting its turn.
        m_awakeSince = m_awakeSince.value_or(gameTime());
        const bool caughtUp = !m_sawStall || begun > *m_awakeSince + longestWrite;
        for (const WagerNote& note : m_book.notes()) {
            if (const Delivery delivery = deliveryOf(note, *m_lists, player());
                caughtUp || delivery != Delivery::Lost)
                settle(note, delivery);
        }
    } else {
        m_awakeSince.reset();
    }
    if (!busy && !liveReply.wantsLogin())
        watch();
}

std::optional<QList<Race>> Wagers::racesIn(const WebReply& reply, Failures failures)
{
    if (failures == Failures::Shown && !succeeded(reply))
        fail(reply);
    return reply.ok() ? readSoundList<Race>(reply.body) : std::nullopt;
}

void Wagers::settle(const WagerNote& note, Delivery delivery)
{
    const bool arrived = delivery == Delivery::Arrived;
    if (delivery == Delivery::Unknown || !m_book.close(note, arrived ? note.winnings() : note.stake()))
        return;
    if (arrived && note.kind == WagerNote::Claim) {
        claimedCoins = note.winnings();
        claimed.fire();
    } else if (!arrived && note.stake() > 0) {
        refundedCoins = note.stake();
        refunded.fire();
    }
}

bool Wagers::hasArrived(const WagerNote& note) const
{
    return m_lists && deliveryOf(note, *m_lists, player()) == Delivery::Arrived;
}

void Wagers::watch()
{
    m_watch.cancel();
    if (!m_book.notes().isEmpty())
        m_watch = readAfter(shortestWatch);
    else if (m_nextEnd)
        m_watch = readAfter(std::max(*m_nextEnd - gameTime(), shortestWatch));
}

Routine Wagers::readAfter(GameTime delay)
{
    co_await wait(delay);
    readAnew(Failures::Unshown);
}

} // namespace kinetra
