#include "server/http/Crowd.h"

namespace kinetra::server {

Crowd::Admission Crowd::letIn(quint64 connection, const Sender& sender, std::function<void()> end)
{
    std::unique_lock lock(m_mutex);
    if (m_bySender.value(sender.address) >= m_shares.perSender ||
        heldBy(sender.network) >= m_shares.perNetwork)
        return Admission::OverShare;
    std::function<void()> endToMakeRoom;
    if (std::ssize(m_connections) >= m_room) {
        endToMakeRoom = makeRoomFor(sender);
        if (!endToMakeRoom)
            return Admission::NoRoom;
    }

    ++m_bySender[sender.address];
    m_networks[sender.network].idle.insert(connection);
    m_connections.insert_or_assign(connection, Connection{sender, std::move(end)});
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
        if (network.connections() > own + 1 && (!biggest || network.connections() > biggest->connections()))
            biggest = &network;
    }
    if (!biggest)
        return {};

    // It no longer counts as held, so that the next newcomer finds another.
    std::set<quint64>& chosenFrom = biggest->idle.empty() ? biggest->busy : biggest->idle;
    const auto chosen = biggest->idle.empty() ? std::prev(chosenFrom.end()) : chosenFrom.begin();
    Connection& victim = m_connections.at(*chosen);
    chosenFrom.erase(chosen);
    victim.isEnding = true;
    ++m_ending;
    return victim.end;
}

void Crowd::letOut(quint64 connection)
{
    const std::scoped_lock lock(m_mutex);
    const auto found = m_connections.find(connection);
    if (found == m_connections.end())
        return;
    const Sender& sender = found->second.sender;
    if (--m_bySender[sender.address] == 0)
        m_bySender.remove(sender.address);
    Network& network = m_networks[sender.network];
    network.idle.erase(connection);
    network.busy.erase(connection);
    if (network.connections() == 0)
        m_networks.remove(sender.network);
    m_ending -= found->second.isEnding;
    m_connections.erase(found);
}

void Crowd::setBusy(quint64 connection, bool isBusy)
{
    const std::scoped_lock lock(m_mutex);
    const auto found = m_connections.find(connection);
    if (found == m_connections.end() || found->second.isEnding)
        return;
    // A reply is sent before its end is told, so the next request on the connection can start in between.
    int& requests = found->second.requests;
    requests += isBusy ? 1 : -1;
    if (requests != (isBusy ? 1 : 0))
        return;
    Network& network = m_networks[found->second.sender.network];
    (isBusy ? network.idle : network.busy).erase(connection);
    (isBusy ? network.busy : network.idle).insert(connection);
}

void Crowd::forgetEnds()
{
    const std::scoped_lock lock(m_mutex);
    for (auto& [id, connection] : m_connections)
        connection.end = nullptr;
}

} // namespace kinetra::server
