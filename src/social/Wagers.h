#pragma once

#include "social/FriendsPanel.h"
#include "social/WagerBook.h"

namespace kinetra {

/// Keeps the player's coins in step with the server's races. It sends every request that moves coins, reads
/// the live and the ended list, and settles by them whatever is in doubt. It does one of these at a time, so
/// no list is older than a note that it settles. See docs/server.md.
class Wagers : public FriendsPanel {
    KINETRA_COMPONENT
    KINETRA_CUE(claimed)
    KINETRA_SHOWN(int, claimedCoins)
    /// A stake has come back, for a request that turned out never to have arrived.
    KINETRA_CUE(refunded)
    KINETRA_SHOWN(int, refundedCoins)

public:
    enum class Outcome {
        Done,
        /// Nothing has changed.
        Failed,
        /// The server holds no more open races for one of the two players. Nothing has changed.
        TooManyOpen,
        /// The note stays until the lists tell.
        InDoubt,
        /// The request was answered before, here or elsewhere, so the lists are out of date. Nothing has
        /// changed.
        AnsweredAlready,
        /// A challenge has to wait, because the last one is still in doubt.
        Waiting,
    };
    Q_ENUM(Outcome)

    Wagers(const Shell& shell, WagerBook& book) : FriendsPanel(shell), m_book(book) {}

    /// Reads the lists now, and again by itself when a race ends or while anything is in doubt.
    void refresh();

    /// Whether the player has the coins for this request, or has staked them on an earlier try.
    bool canAfford(const WagerNote& note) const;

    /// Await it, and keep `outcome` alive meanwhile.
    Routine place(WagerNote note, std::function<Pending<WebReply>()> request, Outcome& outcome);

Q_SIGNALS:
    void liveListed(const QList<kinetra::Race>& races);
    void endedListed(const QList<kinetra::Race>& races);

private:
    enum class Failures { Shown, Unshown };

    Routine send(WagerNote note, std::function<Pending<WebReply>()> request, Outcome& outcome);
    Routine readAnew(Failures failures);
    Routine read(Failures failures);
    std::optional<QList<Race>> racesIn(const WebReply& reply, Failures failures);
    void settle(const WagerNote& note, Delivery delivery);
    bool hasArrived(const WagerNote& note) const;
    void watch();
    Routine readAfter(GameTime delay);

    WagerBook& m_book;
    /// None unless the latest reading got both.
    std::optional<RaceLists> m_lists;
    /// When the first of the running races will read as over.
    std::optional<GameTime> m_nextEnd;
    bool m_sawStall = false;
    /// Since when the server has answered every reading, counted from the last request.
    std::optional<GameTime> m_awakeSince;
    Routine m_reading;
    Routine m_watch;
};

} // namespace kinetra
