/*
 * Offers the screen a leaderboard as rows, a title and a line with the player's rank, and keeps
 * hold of the query that fills them.
 */
#pragma once

#include "shell/Controller.h"

namespace kinetra {

/// The global board and the friends board.
class LeaderboardAPI : public Controller {
    KINETRA_COMPONENT
    KINETRA_ROWS(Store)
    KINETRA_SHOWN(QString, Title)
    KINETRA_SHOWN(QString, PlayerPositionText)
    /// Only the global board has more to load.
    KINETRA_SHOWN(bool, LoadMore)
    KINETRA_SHOWN(bool, loading)
    KINETRA_SHOWN(bool, guest)

public:
    struct Player {
        int ID = 0;
        QString Username;
        int Level = 0;
        KINETRA_FIELDS(ID, Username, Level)

        bool isSound() const { return ID > 0; }
    };

    using Controller::Controller;

    Q_INVOKABLE void Global();
    Q_INVOKABLE void Freinds();
    Q_INVOKABLE void loadMoreButton();

protected:
    void start() override { StartProcess(); }

private:
    // Both the first amount asked for and the step by which `loadMoreButton` raises it.
    static constexpr int pageSize = 50;

    Routine StartProcess();
    Routine GetRequest();
    Routine FriendsLeaderboard();
    void choose(bool friendsOnly, const QString& title);
    void fetch();
    void show(const QList<Player>& players, int position);

    // Grows from 50 to 100, 150 and so on, and is not reset when the board changes.
    int AmountLoaded = pageSize;
    // Kept so that `fetch` can cancel the running query before it starts the next.
    Routine m_fetch;
};

} // namespace kinetra
