#pragma once

#include "shell/Controller.h"
#include "shell/Replies.h"

#include <algorithm>

namespace kinetra {

/// Whether the server refused because a player has too many friends, requests or races.
inline bool isOverLimit(const WebReply& reply)
{
    return reply.status == 429;
}

/// Whether an answer to a request or a friendship came after another: it was answered already (409), or is
/// gone (404).
inline bool isAnsweredAlready(const WebReply& reply)
{
    return reply.status == 409 || reply.status == 404;
}

/// The rows of a list reply. None if any row is not sound.
template <class Record>
std::optional<QList<Record>> readSoundList(const QByteArray& body)
{
    const auto rows = readList<Record>(body);
    return rows && std::ranges::all_of(*rows, &Record::isSound) ? rows : std::nullopt;
}

/// One duty of the friends screen. `FreindsManager` owns them and listens to their signals.
class FriendsPanel : public Controller {
    KINETRA_COMPONENT
    /// A request is under way whose reply must not be dropped.
    KINETRA_SHOWN(bool, busy)

public:
    using Controller::Controller;

Q_SIGNALS:
    void failed();
    void loginWanted();
    /// The server's lists are no longer what the screen shows.
    void changed();

protected:
    const QString& player() const { return record().playerID; }

    /// Asks for one of the player's lists, and hands its rows on if they read.
    template <class Record>
    Routine fetchList(const char* script, std::function<void(QList<Record>)> take)
    {
        const WebReply reply = co_await api().QueryGet(script, "current_user_id", player());
        if (!succeeded(reply))
            fail(reply);
        else if (const auto rows = readSoundList<Record>(reply.body))
            take(*rows);
    }

    /// Tells the screen how an update went, and says whether it succeeded.
    bool report(const WebReply& reply)
    {
        if (uploaded(reply))
            Q_EMIT changed();
        else
            fail(reply);
        return reply.ok();
    }

    /// As `report`, for an answer to a request or a friendship. After one that may have arrived, or that came
    /// after another, only the server knows what the list now holds, so it is read again instead of a notice.
    /// Yields whether the answer is over, with no notice to read: it succeeded, or the list will tell.
    bool reportAnswer(const WebReply& reply)
    {
        if (!isAnsweredAlready(reply) && !reply.isInDoubt())
            return report(reply);
        Q_EMIT changed();
        return true;
    }

    void fail(const WebReply& reply)
    {
        if (reply.wantsLogin())
            Q_EMIT loginWanted();
        else
            Q_EMIT failed();
    }
};

} // namespace kinetra
