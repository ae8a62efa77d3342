/*
 * Declares the controller between the interface and the event challenge rules. The interface calls
 * the invokable methods and reads the shown properties, which the controller sets.
 */
#pragma once

#include "shell/Controller.h"

namespace kinetra {

struct Catalogue;

/// The day's five counters, paid in keys.
class EventChallengeBoard : public Controller {
    KINETRA_COMPONENT
    KINETRA_ROWS(EventChallenges)
    KINETRA_SHOWN(bool, EventPopUp)
    KINETRA_SHOWN(QString, KeyOwnedText)
    KINETRA_SHOWN(bool, anyClaimable)

public:
    EventChallengeBoard(const Shell& shell, const Catalogue& catalogue);

    Q_INVOKABLE void OpenEventPannel();
    Q_INVOKABLE void CloseEventPannel() { EventPopUp = false; }
    Q_INVOKABLE void ClaimEventChallengeReward(int ChallengeNumber);

protected:
    void frame() override;

private:
    void drawRows();

    // Held by reference, so the catalogue must outlive the board.
    const Catalogue& m_catalogue;
};

} // namespace kinetra
