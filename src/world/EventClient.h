#pragma once

#include "catalogue/Catalogue.h"
#include "shell/Controller.h"

namespace kinetra {

/// The map's banner of the online event, and the event's board.
class EventClient : public Controller {
    KINETRA_COMPONENT
    /// Empty until the server has named an event.
    KINETRA_SHOWN(QString, bannerText)
    // These two stay empty for an unknown theme.
    KINETRA_SHOWN(QString, bannerTint)
    KINETRA_SHOWN(QString, bannerFigure)

    KINETRA_SHOWN(bool, boardOpen)
    KINETRA_SHOWN(bool, boardLoading)
    KINETRA_ROWS(Store)
    /// Empty until a board has arrived.
    KINETRA_SHOWN(QString, PlayerPositionText)

public:
    EventClient(const Shell& shell, const Catalogue& catalogue) : Controller(shell), m_catalogue(catalogue) {}

    Q_INVOKABLE void OpenEventLeaderboard();
    Q_INVOKABLE void CloseEventLeaderboard() { boardOpen = false; }

protected:
    void start() override { GetEventType(); }

private:
    Routine GetEventType();
    Routine GetEventLeaderboard();
    void showBanner();

    const Catalogue& m_catalogue;
};

} // namespace kinetra
