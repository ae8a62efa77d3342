/*
 * Admits connections within shares per address and per network, and picks one to close when the
 * room is full. A connection is counted from letIn to letOut; one chosen to be closed leaves its
 * network's held list at once, but still counts toward the total and its address. The main lock is
 * taken before a shard's, and setBusy takes the shard's alone.
 */
#include "server/http/Crowd.h"

#include <algorithm>

namespace kinetra::server {

Crowd::Admission Crowd::letIn(quint64 connection, const Sender& sender, std::function<void()> end)
{
    std::unique_lock lock(m_mutex);
    if (m_bySender.value(sender.address) >= m_shares.perSender ||
        heldBy(sender.network) >= m_shares.perNetwork)
        return Admission::OverShare;
    std::function<void()> endToMakeRoom;
    if (m_count >= m_room) {
        endToMakeRoom = makeRoomFor(sender);
        if (!endToMakeRoom)
            return Admission::NoRoom;
    }

    Shard& shard = shardOf(connection);
    {
        const std::scoped_lock shardLock(shard.mutex);
        auto [entry, isNew] = shard.connections.try_emplace(connection, std::make_unique<Connection>());
        if (isNew) {
            entry->second->sender = sender;
            entry->second->end = std::move(end);
            entry->second->arrival = ++m_arrivals;
            ++m_count;
            ++m_bySender[sender.address];
            // Arrivals only grow, so the map runs from oldest to newest. Its pointers stay valid
            // because letOut removes them before it frees the connection.
            m_networks[sender.network].held.emplace(entry->second->arrival, entry->second.get());
        }
    }
    // The closing function runs without the lock, since it may lead to letOut, which takes the
    // same one.
    lock.unlock();
    if (!endToMakeRoom)
        return Admission::In;
    endToMakeRoom();
    return Admission::InPlaceOfAnother;
}

int Crowd::heldBy(const QByteArray& network) const
{
    const auto found = m_networks.constFind(network);
    return found == m_networks.cend() ? 0 : found->connections();
}

std::function<void()> Crowd::makeRoomFor(const Sender& sender)
{
    if (m_ending >= mostEnding)
        return {};
    const int own = heldBy(sender.network);
    Network* biggest = nullptr;
    for (Network& network : m_networks) {
        // A lead of two is needed: if the newcomer's network holds 3, one with 4 is spared, while
        // one with 5 gives way and both end at 4. Without the margin, two networks could keep
        // displacing each other.
        if (network.connections() > own + 1 && (!biggest || network.connections() > biggest->connections()))
            biggest = &network;
    }
    if (!biggest)
        return {};

    // A request may start on the chosen one at any moment; it is then cut short, as it would be a moment
    // later. It no longer counts as held, so that the next newcomer finds another.
    auto chosen = std::find_if(biggest->held.begin(), biggest->held.end(),
                               [](const auto& held) { return held.second->requests.load() == 0; });
    // All are busy, so the newest goes. The list cannot be empty, as the chosen network holds at
    // least two.
    if (chosen == biggest->held.end())
        chosen = std::prev(chosen);
    Connection& victim = *chosen->second;
    biggest->held.erase(chosen);
    victim.isEnding = true;
    ++m_ending;
    // Returned as a copy, because the connection may be let out and freed once the lock is
    // released.
    return victim.end;
}

void Crowd::letOut(quint64 connection)
{
    const std::scoped_lock lock(m_mutex);
    Shard& shard = shardOf(connection);
    const std::scoped_lock shardLock(shard.mutex);
    const auto found = shard.connections.find(connection);
    if (found == shard.connections.end())
        return;
    // Refers into the entry, which must therefore be erased last.
    const Sender& sender = found->second->sender;
    // Addresses without connections are dropped, so the table does not grow with every sender ever
    // seen.
    if (--m_bySender[sender.address] == 0)
        m_bySender.remove(sender.address);
    // One that was being closed may have been its network's last.
    if (const auto network = m_networks.find(sender.network); network != m_networks.end()) {
        network->held.erase(found->second->arrival);
        if (network->connections() == 0)
            m_networks.erase(network);
    }
    m_ending -= found->second->isEnding;
    --m_count;
    shard.connections.erase(found);
}

void Crowd::setBusy(quint64 connection, bool isBusy)
{
    Shard& shard = shardOf(connection);
    const std::scoped_lock lock(shard.mutex);
    const auto found = shard.connections.find(connection);
    // A reply is sent before its end is told, so the next request on the connection can start in between.
    if (found != shard.connections.end())
        found->second->requests += isBusy ? 1 : -1;
}

void Crowd::forgetEnds()
{
    const std::scoped_lock lock(m_mutex);
    for (Shard& shard : m_shards) {
        const std::scoped_lock shardLock(shard.mutex);
        for (auto& [id, connection] : shard.connections)
            connection->end = nullptr;
    }
}

} // namespace kinetra::server
