#pragma once

#include "server/http/Message.h"

#include <QHash>

#include <functional>
#include <mutex>
#include <set>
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

    /// A connection that is let in counts until it is let out. `end` closes it, from any thread, and the
    /// crowd calls it to make room.
    Admission letIn(quint64 connection, const Sender& sender, std::function<void()> end);

    /// Any connection may be let out, and more than once.
    void letOut(quint64 connection);

    /// A connection with a request under way is closed to make room only where there is no idle one. Each
    /// request that starts is ended once, though the end of one may be told after the start of the next.
    void setBusy(quint64 connection, bool isBusy);

    /// Lets go of the ways to close the connections, which hold on to services of the listener's context, so
    /// that none outlives them.
    void forgetEnds();

private:
    struct Connection {
        Sender sender;
        std::function<void()> end;
        int requests = 0;
        bool isEnding = false;
    };

    struct Network {
        /// Oldest first.
        std::set<quint64> idle;
        std::set<quint64> busy;

        int connections() const { return static_cast<int>(idle.size() + busy.size()); }
    };

public:
    /// Closes can lag behind newcomers, so this many may be let in beyond the room.
    static constexpr int mostEnding = 16;

private:
    int heldBy(const QByteArray& network) const;
    std::function<void()> makeRoomFor(const Sender& sender);

    const Shares m_shares;
    const int m_room;
    std::mutex m_mutex;
    std::unordered_map<quint64, Connection> m_connections;
    QHash<QByteArray, int> m_bySender;
    QHash<QByteArray, Network> m_networks;
    int m_ending = 0;
};

} // namespace kinetra::server
