#pragma once

#include "server/http/Message.h"

#include <QHash>

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace kinetra::server {

/// The connections that each sender holds open, so that no crowd of a few addresses keeps anybody else out.
/// None may hold more than its share. Once all the room is taken, a newcomer takes the place of a connection
/// of the network that holds the most, unless that holds no more than one beyond the newcomer's own: of an
/// idle one if it has any, or else of the newest. Any thread may use it.
class Crowd {
public:
    struct Shares {
        int perSender = 1;
        int perNetwork = 1;
    };

    enum class Admission {
        In,
        /// In, and an idle connection of another network is being closed.
        InPlaceOfAnother,
        /// The sender or its network holds its share already.
        OverShare,
        /// Nobody holds so many more that one of theirs should make way.
        NoRoom,
    };

    /// Connections beyond the room are let in only in place of others, while those are being closed.
    Crowd(Shares shares, int room) : m_shares(shares), m_room(room) {}

    /// A connection that is let in counts until it is let out. `connection` tells it from every other that is
    /// in, and the crowd keeps its own count of their age. `end` closes it, from any thread, and the crowd
    /// calls it to make room.
    Admission letIn(quint64 connection, const Sender& sender, std::function<void()> end);

    /// Any connection may be let out, and more than once.
    void letOut(quint64 connection);

    /// A connection with a request under way is closed to make room only where there is no idle one. Each
    /// request that starts is ended once, though the end of one may be told after the start of the next.
    /// Every request tells both, so they take no lock that a newcomer waits for.
    void setBusy(quint64 connection, bool isBusy);

    /// Lets go of the ways to close the connections, which hold on to services of the listener's context, so
    /// that none outlives them.
    void forgetEnds();

    /// Closes can lag behind newcomers, so this many may be let in beyond the room.
    static constexpr int mostEnding = 16;

private:
    struct Connection {
        Sender sender;
        std::function<void()> end;
        std::atomic<int> requests = 0;
        quint64 arrival = 0;
        bool isEnding = false;
    };

    /// Connections are found by their number in one of these, each with a lock of its own, so that requests
    /// on different connections seldom wait for each other.
    struct Shard {
        std::mutex mutex;
        std::unordered_map<quint64, std::unique_ptr<Connection>> connections;
    };

    struct Network {
        /// Those that are not being closed, by their arrival.
        std::map<quint64, Connection*> held;

        int connections() const { return static_cast<int>(held.size()); }
    };

    Shard& shardOf(quint64 connection) { return m_shards[connection % m_shards.size()]; }
    int heldBy(const QByteArray& network) const;
    std::function<void()> makeRoomFor(const Sender& sender);

    const Shares m_shares;
    const int m_room;
    std::array<Shard, 64> m_shards;
    /// Guards all but the counts of requests; taken before a shard's lock.
    std::mutex m_mutex;
    int m_count = 0;
    quint64 m_arrivals = 0;
    QHash<QByteArray, int> m_bySender;
    QHash<QByteArray, Network> m_networks;
    int m_ending = 0;
};

} // namespace kinetra::server
